// The key that signs every package: made once with keytool in the program folder's config/, under a
// random password kept in a file that only the user can read. No key or password is built in.
package zth.videotool;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.SecureRandom;
import java.util.Base64;
import java.util.List;

record SigningKey(Path keyStore, Path passwordFile) {
    static final String ALIAS = "videowallpaper";
    static final String KEY_STORE_NAME = "videoTool.keystore";
    static final String PASSWORD_NAME = "videoTool.password";
    private static final String LOCK_NAME = "videoTool.lock";
    private static final String OWNER_ONLY = "rw-------";

    // The key in the config folder, made there first when it is missing. Runs that start together
    // take turns on a lock file, so that they sign with one key.
    static SigningKey obtain(Path configFolder, Path keytool) throws PackFailure {
        SigningKey key = new SigningKey(configFolder.resolve(KEY_STORE_NAME), configFolder.resolve(PASSWORD_NAME));
        try {
            Files.createDirectories(configFolder);
            try (FileChannel lockFile = FileChannel.open(configFolder.resolve(LOCK_NAME), StandardOpenOption.CREATE,
                                                         StandardOpenOption.WRITE)) {
                // Held until the channel closes.
                lockFile.lock();
                if (Files.exists(key.keyStore)) {
                    // A key made before is the user's: it is never replaced.
                    if (!Files.isReadable(key.passwordFile))
                        throw new PackFailure("the signing key " + key.keyStore + " has no readable password file "
                                              + key.passwordFile);
                    return key;
                }
                if (!Files.exists(key.passwordFile))
                    key.writePassword();
                key.makeKeyStore(keytool);
            }
        } catch (IOException e) {
            throw new PackFailure("cannot make the signing key in " + configFolder, e);
        }
        return key;
    }

    private void writePassword() throws IOException {
        byte[] secret = new byte[24];
        new SecureRandom().nextBytes(secret);
        String password = Base64.getUrlEncoder().withoutPadding().encodeToString(secret);
        Path temporary = Files.createTempFile(passwordFile.getParent(), ".videoTool-password-", ".tmp",
                                              PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString(OWNER_ONLY)));
        try {
            Files.writeString(temporary, password + "\n", StandardCharsets.US_ASCII);
            Files.move(temporary, passwordFile, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(temporary);
        }
    }

    // keytool writes the new store inside a folder only the user can enter; it is renamed into
    // place when whole.
    private void makeKeyStore(Path keytool) throws IOException, PackFailure {
        Path folder = Files.createTempDirectory(keyStore.getParent(), ".videoTool-key-",
                                                PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rwx------")));
        Path made = folder.resolve(KEY_STORE_NAME);
        try {
            ToolRunner.run(List.of(keytool.toString(), "-genkeypair", "-noprompt", "-keystore", made.toString(),
                                   "-storetype", "PKCS12", "-storepass:file", passwordFile.toString(),
                                   "-keypass:file", passwordFile.toString(), "-alias", ALIAS, "-keyalg", "RSA",
                                   "-keysize", "2048", "-validity", "10000", "-dname", "CN=zthTool video wallpaper"),
                           folder);
            Files.setPosixFilePermissions(made, PosixFilePermissions.fromString(OWNER_ONLY));
            Files.move(made, keyStore, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(made);
            Files.deleteIfExists(folder);
        }
    }

    // The options with which apksigner signs with this key; the password is read from its file.
    // The key's password is the store's, as PKCS12 has it: a second "file:" option would read the
    // file's second line.
    List<String> signerOptions() {
        return List.of("--ks", keyStore.toString(), "--ks-type", "PKCS12", "--ks-key-alias", ALIAS,
                       "--ks-pass", "file:" + passwordFile);
    }
}
