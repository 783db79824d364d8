# The live-wallpaper service of a video-wallpaper package: each wallpaper it shows is a VideoEngine.
.class public Lzth/videowallpaper/VideoWallpaperService;
.super Landroid/service/wallpaper/WallpaperService;
.source "VideoWallpaperService.smali"

.method public constructor <init>()V
    .registers 1
    invoke-direct {p0}, Landroid/service/wallpaper/WallpaperService;-><init>()V
    return-void
.end method

.method public onCreateEngine()Landroid/service/wallpaper/WallpaperService$Engine;
    .registers 2
    new-instance v0, Lzth/videowallpaper/VideoEngine;
    invoke-direct {v0, p0}, Lzth/videowallpaper/VideoEngine;-><init>(Lzth/videowallpaper/VideoWallpaperService;)V
    return-object v0
.end method
