# One shown wallpaper: loops the package's video, muted, on the wallpaper's surface while the
# surface exists, and plays it only while the wallpaper is visible.
.class public Lzth/videowallpaper/VideoEngine;
.super Landroid/service/wallpaper/WallpaperService$Engine;
.source "VideoEngine.smali"

.field private final service:Lzth/videowallpaper/VideoWallpaperService;

# Null while no surface exists or the video could not be opened.
.field private player:Landroid/media/MediaPlayer;

.method public constructor <init>(Lzth/videowallpaper/VideoWallpaperService;)V
    .registers 2
    invoke-direct {p0, p1}, Landroid/service/wallpaper/WallpaperService$Engine;-><init>(Landroid/service/wallpaper/WallpaperService;)V
    iput-object p1, p0, Lzth/videowallpaper/VideoEngine;->service:Lzth/videowallpaper/VideoWallpaperService;
    return-void
.end method

# The video is stored uncompressed in the package, so the player reads it straight from there.
.method public onSurfaceCreated(Landroid/view/SurfaceHolder;)V
    .locals 7
    invoke-super {p0, p1}, Landroid/service/wallpaper/WallpaperService$Engine;->onSurfaceCreated(Landroid/view/SurfaceHolder;)V
    invoke-direct {p0}, Lzth/videowallpaper/VideoEngine;->releasePlayer()V

    new-instance v0, Landroid/media/MediaPlayer;
    invoke-direct {v0}, Landroid/media/MediaPlayer;-><init>()V

    :try_start
    iget-object v6, p0, Lzth/videowallpaper/VideoEngine;->service:Lzth/videowallpaper/VideoWallpaperService;
    invoke-virtual {v6}, Lzth/videowallpaper/VideoWallpaperService;->getAssets()Landroid/content/res/AssetManager;
    move-result-object v6
    const-string v1, "video.mp4"
    invoke-virtual {v6, v1}, Landroid/content/res/AssetManager;->openFd(Ljava/lang/String;)Landroid/content/res/AssetFileDescriptor;
    move-result-object v6

    invoke-virtual {v6}, Landroid/content/res/AssetFileDescriptor;->getFileDescriptor()Ljava/io/FileDescriptor;
    move-result-object v1
    invoke-virtual {v6}, Landroid/content/res/AssetFileDescriptor;->getStartOffset()J
    move-result-wide v2
    invoke-virtual {v6}, Landroid/content/res/AssetFileDescriptor;->getLength()J
    move-result-wide v4
    invoke-virtual/range {v0 .. v5}, Landroid/media/MediaPlayer;->setDataSource(Ljava/io/FileDescriptor;JJ)V
    invoke-virtual {v6}, Landroid/content/res/AssetFileDescriptor;->close()V

    invoke-interface {p1}, Landroid/view/SurfaceHolder;->getSurface()Landroid/view/Surface;
    move-result-object v1
    invoke-virtual {v0, v1}, Landroid/media/MediaPlayer;->setSurface(Landroid/view/Surface;)V
    const/4 v1, 0x1
    invoke-virtual {v0, v1}, Landroid/media/MediaPlayer;->setLooping(Z)V
    const/4 v1, 0x0
    invoke-virtual {v0, v1, v1}, Landroid/media/MediaPlayer;->setVolume(FF)V
    invoke-virtual {v0}, Landroid/media/MediaPlayer;->prepare()V
    :try_end
    .catch Ljava/lang/Exception; {:try_start .. :try_end} :failed

    iput-object v0, p0, Lzth/videowallpaper/VideoEngine;->player:Landroid/media/MediaPlayer;
    invoke-virtual {p0}, Lzth/videowallpaper/VideoEngine;->isVisible()Z
    move-result v1
    if-eqz v1, :done
    invoke-virtual {v0}, Landroid/media/MediaPlayer;->start()V
    :done
    return-void

    # A video the phone cannot play leaves the wallpaper without a picture rather than ending the service.
    :failed
    move-exception v1
    invoke-virtual {v0}, Landroid/media/MediaPlayer;->release()V
    return-void
.end method

.method public onVisibilityChanged(Z)V
    .locals 1
    invoke-super {p0, p1}, Landroid/service/wallpaper/WallpaperService$Engine;->onVisibilityChanged(Z)V
    iget-object v0, p0, Lzth/videowallpaper/VideoEngine;->player:Landroid/media/MediaPlayer;
    if-eqz v0, :done
    if-eqz p1, :hidden
    invoke-virtual {v0}, Landroid/media/MediaPlayer;->start()V
    goto :done
    :hidden
    invoke-virtual {v0}, Landroid/media/MediaPlayer;->pause()V
    :done
    return-void
.end method

.method public onSurfaceDestroyed(Landroid/view/SurfaceHolder;)V
    .locals 0
    invoke-direct {p0}, Lzth/videowallpaper/VideoEngine;->releasePlayer()V
    invoke-super {p0, p1}, Landroid/service/wallpaper/WallpaperService$Engine;->onSurfaceDestroyed(Landroid/view/SurfaceHolder;)V
    return-void
.end method

.method public onDestroy()V
    .locals 0
    invoke-direct {p0}, Lzth/videowallpaper/VideoEngine;->releasePlayer()V
    invoke-super {p0}, Landroid/service/wallpaper/WallpaperService$Engine;->onDestroy()V
    return-void
.end method

.method private releasePlayer()V
    .locals 1
    iget-object v0, p0, Lzth/videowallpaper/VideoEngine;->player:Landroid/media/MediaPlayer;
    if-eqz v0, :done
    invoke-virtual {v0}, Landroid/media/MediaPlayer;->release()V
    const/4 v0, 0x0
    iput-object v0, p0, Lzth/videowallpaper/VideoEngine;->player:Landroid/media/MediaPlayer;
    :done
    return-void
.end method
