// The tools that build a package, found beside the jar in the program folder's tools/ (where the
// build links the installed ones), and keytool of the Java runtime that runs the jar.
package zth.videotool;

import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;

record Toolbox(Path programFolder, Path aapt, Path zipalign, Path apksigner, Path smali, Path frameworkRes,
               Path keytool) {

    static Toolbox locate() throws PackFailure {
        Path jar;
        try {
            jar = Path.of(Toolbox.class.getProtectionDomain().getCodeSource().getLocation().toURI());
        } catch (URISyntaxException | SecurityException e) {
            throw new PackFailure("cannot tell where videoTool.jar lies", e);
        }
        // The jar's path as it was started, links not resolved: tools/ of the program folder.
        Path tools = jar.toAbsolutePath().getParent();
        Toolbox box = new Toolbox(tools.getParent(), tools.resolve("aapt"), tools.resolve("zipalign"),
                                  tools.resolve("apksigner"), tools.resolve("smali"),
                                  tools.resolve("framework-res.apk"),
                                  Path.of(System.getProperty("java.home"), "bin", "keytool"));
        for (Path tool : new Path[] {box.aapt, box.zipalign, box.apksigner, box.smali, box.keytool})
            if (!Files.isExecutable(tool))
                throw new PackFailure("missing tool " + tool);
        if (!Files.isReadable(box.frameworkRes))
            throw new PackFailure("missing platform resources " + box.frameworkRes);
        return box;
    }

    Path configFolder() {
        return programFolder.resolve("config");
    }
}
