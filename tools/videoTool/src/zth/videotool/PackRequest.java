// What the packer asks for, read from its argument vector and checked before anything is written.
package zth.videotool;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Pattern;

record PackRequest(boolean testBuild, Path video, Path preview, Path icon, String packageName, String name,
                   String wallpaperDescription, String appDescription) {

    static final String USAGE = "usage: videoTool.jar true|false VIDEO.mp4 PREVIEW.jpg ICON.png PACKAGE false NAME"
            + " DESCRIPTION DESCRIPTION true";

    // Dot-separated Java identifiers of ASCII letters, digits and underscores, at least two of them,
    // as the platform's package manager takes them.
    private static final Pattern PACKAGE_NAME = Pattern.compile("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");

    // The arguments in the packer's order: "true" for a test package or "false", the video, the
    // preview picture, the icon, the package name, the fixed word "false", the name (the file stem
    // of the package), the description twice and the fixed word "true". Input paths are taken
    // from the work folder.
    static PackRequest parse(String[] args, Path workFolder) throws PackFailure {
        if (args.length != 10)
            throw new PackFailure("expected 10 arguments, got " + args.length + "\n" + USAGE);
        if (!args[0].equals("true") && !args[0].equals("false"))
            throw new PackFailure("the first argument must be \"true\" (test package) or \"false\"\n" + USAGE);
        if (!args[5].equals("false") || !args[9].equals("true"))
            throw new PackFailure("the sixth argument must be \"false\" and the last \"true\"\n" + USAGE);
        if (!PACKAGE_NAME.matcher(args[4]).matches())
            throw new PackFailure("not a valid package name: \"" + args[4] + "\"");
        checkFileStem(args[6]);
        return new PackRequest(args[0].equals("true"), inputFile(workFolder, args[1], "video"),
                               inputFile(workFolder, args[2], "preview picture"),
                               inputFile(workFolder, args[3], "icon"), args[4], args[6], args[7], args[8]);
    }

    // The package is written as NAME.apk in the work folder and nowhere else: the name must be a
    // single path component.
    private static void checkFileStem(String name) throws PackFailure {
        boolean control = name.chars().anyMatch(c -> c < 0x20 || c == 0x7f);
        if (name.isEmpty() || name.equals(".") || name.equals("..") || name.indexOf('/') >= 0
                || name.indexOf('\\') >= 0 || control)
            throw new PackFailure("the name must be one file name, without \"/\", \"\\\" or control characters");
    }

    private static Path inputFile(Path workFolder, String argument, String what) throws PackFailure {
        Path file = workFolder.resolve(argument);
        if (!Files.isRegularFile(file) || !Files.isReadable(file))
            throw new PackFailure("the " + what + " " + argument + " is missing or unreadable in " + workFolder);
        return file;
    }
}
