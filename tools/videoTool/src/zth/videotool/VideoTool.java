// The video-wallpaper packing tool: run in its work folder with the packer's arguments, it turns
// the video, preview picture and icon there into NAME.apk, a signed live-wallpaper package that
// loops the video. Exit status 0 only when the whole signed package is in place; otherwise no
// package and the reason on standard error.
package zth.videotool;

import java.io.IOException;
import java.nio.file.FileVisitResult;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.SimpleFileVisitor;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.security.SecureRandom;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

public final class VideoTool {
    private VideoTool() {
    }

    public static void main(String[] args) {
        try {
            pack(args, Path.of("").toAbsolutePath());
        } catch (PackFailure failure) {
            System.err.println("videoTool: " + failure.getMessage());
            System.exit(1);
        }
    }

    // Everything is built in a scratch folder inside the work folder, so that the finished
    // package is renamed into place in one step; the scratch folder goes in every case.
    static void pack(String[] args, Path workFolder) throws PackFailure {
        PackRequest request = PackRequest.parse(args, workFolder);
        Toolbox tools = Toolbox.locate();
        Path scratch = workFolder.resolve("videoTool-" + Long.toUnsignedString(new SecureRandom().nextLong(), 36));
        // Registered before the folder exists, so that a run ended from outside at any moment (the
        // program that started it closing) leaves nothing behind either.
        // The main thread goes on while the shutdown hooks run: once its tool is ended it fails
        // and leaves the run, and only then is the folder removed, so that nothing it still writes
        // comes after the removal.
        CountDownLatch left = new CountDownLatch(1);
        Thread removal = new Thread(() -> {
            ToolRunner.endRunning();
            try {
                left.await(10, TimeUnit.SECONDS);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
            removeWhileWritten(scratch);
        });
        Runtime.getRuntime().addShutdownHook(removal);
        try {
            try {
                Files.createDirectory(scratch);
            } catch (IOException | UnsupportedOperationException e) {
                throw new PackFailure("cannot write in the work folder " + workFolder, e);
            }
            PackageSources.write(request, scratch);
            SigningKey key = SigningKey.obtain(tools.configFolder(), tools.keytool());
            Path signed = build(request, tools, key, scratch);
            Path target = workFolder.resolve(request.name() + ".apk");
            try {
                Files.move(signed, target, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
            } catch (IOException e) {
                throw new PackFailure("cannot put the package in place as " + target, e);
            }
        } finally {
            try {
                Runtime.getRuntime().removeShutdownHook(removal);
                removeTree(scratch);
            } catch (IllegalStateException shuttingDown) {
                // The hook removes the folder.
            }
            left.countDown();
        }
    }

    // classes.dex from the smali source, the resources and the manifest packed against the
    // platform's resources with the dex and the video (stored, so that the engine can play it
    // straight from the package), aligned, then signed. Returns the signed package.
    private static Path build(PackRequest request, Toolbox tools, SigningKey key, Path scratch) throws PackFailure {
        ToolRunner.run(List.of(tools.smali().toString(), "assemble", "--api", String.valueOf(PackageSources.MIN_SDK),
                               "-o", PackageSources.DEX + "/classes.dex", PackageSources.SMALI), scratch);
        ToolRunner.run(List.of(tools.aapt().toString(), "package", "-f", "--no-crunch", "-0", "mp4",
                               "-M", PackageSources.MANIFEST, "-S", PackageSources.RESOURCES,
                               "-A", PackageSources.ASSETS, "-I", tools.frameworkRes().toString(),
                               "-F", "unaligned.apk", PackageSources.DEX), scratch);
        ToolRunner.run(List.of(tools.zipalign().toString(), "-f", "4", "unaligned.apk", "aligned.apk"), scratch);
        List<String> sign = new ArrayList<>(List.of(tools.apksigner().toString(), "sign"));
        sign.addAll(key.signerOptions());
        sign.addAll(List.of("--v4-signing-enabled", "false", "--out", "signed.apk", "aligned.apk"));
        ToolRunner.run(sign, scratch);
        return scratch.resolve("signed.apk");
    }

    // The main thread goes on while the shutdown hooks run and may still write a file of the
    // package's sources into the folder: the removal is tried again until the folder has gone.
    private static void removeWhileWritten(Path folder) {
        for (int attempt = 0; attempt < 50 && Files.exists(folder); ++attempt) {
            removeTree(folder, attempt == 49);
            if (Files.exists(folder))
                try {
                    Thread.sleep(20);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
        }
    }

    private static void removeTree(Path folder) {
        removeTree(folder, true);
    }

    private static void removeTree(Path folder, boolean reportFailure) {
        if (!Files.exists(folder))
            return;
        try {
            Files.walkFileTree(folder, new SimpleFileVisitor<>() {
                @Override
                public FileVisitResult visitFile(Path file, BasicFileAttributes attributes) throws IOException {
                    Files.delete(file);
                    return FileVisitResult.CONTINUE;
                }

                @Override
                public FileVisitResult postVisitDirectory(Path dir, IOException failure) throws IOException {
                    Files.delete(dir);
                    return FileVisitResult.CONTINUE;
                }
            });
        } catch (IOException e) {
            if (reportFailure)
                System.err.println("videoTool: could not remove the scratch folder " + folder + ": " + e.getMessage());
        }
    }
}
