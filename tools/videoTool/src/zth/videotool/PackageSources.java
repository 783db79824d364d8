// The sources of one package in its scratch folder: the manifest, the resources with the typed
// texts, the three input files and the wallpaper service's smali source carried in the jar.
package zth.videotool;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

final class PackageSources {
    static final String MANIFEST = "AndroidManifest.xml";
    static final String RESOURCES = "res";
    static final String ASSETS = "assets";
    static final String SMALI = "smali";
    // The folder whose files aapt adds at the package's root: classes.dex.
    static final String DEX = "dex";
    // The service's code does not change from package to package: its class lives outside the
    // package name, which every package chooses.
    static final String SERVICE_CLASS = "zth.videowallpaper.VideoWallpaperService";
    private static final String[] SMALI_FILES = {"VideoWallpaperService.smali", "VideoEngine.smali"};
    // The engine opens the video under this name from the assets.
    static final String VIDEO_ASSET = "video.mp4";
    // The engine needs nothing newer than Android 5; the platform resources are those of Android 10.
    static final int MIN_SDK = 21;
    static final int TARGET_SDK = 29;

    private PackageSources() {
    }

    static void write(PackRequest request, Path folder) throws PackFailure {
        try {
            Files.writeString(folder.resolve(MANIFEST), manifest(request), StandardCharsets.UTF_8);
            Path res = folder.resolve(RESOURCES);
            writeFile(res.resolve("values/strings.xml"), strings(request));
            writeFile(res.resolve("xml/wallpaper.xml"), WALLPAPER);
            copy(request.preview(), res.resolve("drawable-nodpi/preview.jpg"));
            copy(request.icon(), res.resolve("mipmap-xxxhdpi/icon.png"));
            copy(request.video(), folder.resolve(ASSETS).resolve(VIDEO_ASSET));
            Files.createDirectories(folder.resolve(DEX));
            Path smali = folder.resolve(SMALI);
            Files.createDirectories(smali);
            for (String name : SMALI_FILES)
                try (InputStream in = PackageSources.class.getResourceAsStream("smali/" + name)) {
                    if (in == null)
                        throw new PackFailure("videoTool.jar lacks its service source " + name);
                    Files.copy(in, smali.resolve(name));
                }
        } catch (IOException e) {
            throw new PackFailure("cannot write the package sources in " + folder, e);
        }
    }

    private static String manifest(PackRequest request) {
        return """
               <?xml version="1.0" encoding="utf-8"?>
               <manifest xmlns:android="http://schemas.android.com/apk/res/android" package="%s"
                   android:versionCode="1" android:versionName="1.0">
                 <uses-sdk android:minSdkVersion="%d" android:targetSdkVersion="%d"/>
                 <uses-feature android:name="android.software.live_wallpaper" android:required="true"/>
                 <application android:label="@string/app_name" android:icon="@mipmap/icon"
                     android:description="@string/app_description" android:debuggable="%s"
                     android:allowBackup="false">
                   <service android:name="%s" android:label="@string/app_name"
                       android:permission="android.permission.BIND_WALLPAPER" android:exported="true">
                     <intent-filter>
                       <action android:name="android.service.wallpaper.WallpaperService"/>
                     </intent-filter>
                     <meta-data android:name="android.service.wallpaper" android:resource="@xml/wallpaper"/>
                   </service>
                 </application>
               </manifest>
               """.formatted(AndroidTexts.xml(request.packageName()), MIN_SDK, TARGET_SDK, request.testBuild(),
                             SERVICE_CLASS);
    }

    private static String strings(PackRequest request) {
        return """
               <?xml version="1.0" encoding="utf-8"?>
               <resources>
                 <string name="app_name" formatted="false">%s</string>
                 <string name="app_description" formatted="false">%s</string>
                 <string name="wallpaper_description" formatted="false">%s</string>
               </resources>
               """.formatted(AndroidTexts.stringResource(request.name()),
                             AndroidTexts.stringResource(request.appDescription()),
                             AndroidTexts.stringResource(request.wallpaperDescription()));
    }

    private static final String WALLPAPER = """
            <?xml version="1.0" encoding="utf-8"?>
            <wallpaper xmlns:android="http://schemas.android.com/apk/res/android"
                android:thumbnail="@drawable/preview" android:description="@string/wallpaper_description"/>
            """;

    private static void writeFile(Path file, String text) throws IOException {
        Files.createDirectories(file.getParent());
        Files.writeString(file, text, StandardCharsets.UTF_8);
    }

    private static void copy(Path from, Path to) throws IOException {
        Files.createDirectories(to.getParent());
        Files.copy(from, to);
    }
}
