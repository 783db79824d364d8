// The program's own notification types, as the pages send and compare them: sType of a TNotifyUI.
// The strings are fixed (odd spellings included): senders and receivers in different layers meet
// on them, so every page takes them from here. The library's own types are its DUI_MSGTYPE_*.
#pragma once

// The shell's broadcasts: a theme was opened, created or reloaded, its size or the window's changed, files were
// dropped on the main window.
inline constexpr const wchar_t* kNotifyReloadDataMsg = L"Notify_ReloadDataMsg";
// A write of the lock-screen layout failed and the layout was read back from its file: the pages
// that show it show it again as it stands (queued, no sender).
inline constexpr const wchar_t* kNotifyLockLayoutReread = L"Notify_LockLayout_Reread";
inline constexpr const wchar_t* kNotifyReloadBigorSmall = L"Notify_ReloadBigorSmall";
inline constexpr const wchar_t* kNotifyReloadTopTitleText = L"Notify_ReloadTopTitleText";
inline constexpr const wchar_t* kNotifySetFirstPage = L"Notify_SetFirstPage";
inline constexpr const wchar_t* kNotifyChangeTheme = L"Notify_ChangeTheme";
inline constexpr const wchar_t* kNotifyReloadUnlockPageMsg = L"Notify_ReloadUnlockPageMsg";
inline constexpr const wchar_t* kReloadHistoryThemes = L"Reload_history_themes";
inline constexpr const wchar_t* kNotifyIconDtnamicBigMsg = L"Notify_icon_dtnamic_big_Msg";
inline constexpr const wchar_t* kNotifyIconDtnamicSmaMsg = L"Notify_icon_dtnamic_sma_Msg";
inline constexpr const wchar_t* kNotifyDragFile = L"Notify_Drag_File";

// The theme error page: a new error list, and the stored one shown again.
inline constexpr const wchar_t* kNotifyErrorListMsg = L"Notify_Error_List_Msg";
inline constexpr const wchar_t* kNotifyErrorListRefresh = L"Notify_Error_List_refresh";

// The editing page: a module was chosen; a screenshot or cover picture was asked for and taken.
inline constexpr const wchar_t* kNotifySelectInitItemMsg = L"Notify_Select_initItem_Msg";
inline constexpr const wchar_t* kNotifySelectInitItemSystemMsg = L"Notify_Select_initItem_System_Msg";
inline constexpr const wchar_t* kNotifySelectInitItemMmsMsg = L"Notify_Select_initItem_mms_Msg";
inline constexpr const wchar_t* kNotifyReloadOtherIconMsg = L"Notify_Reload_Other_Icon_Msg";
inline constexpr const wchar_t* kNotifyScreenCaptureMsg = L"Notify_ScreenCapture_Msg";
inline constexpr const wchar_t* kNotifyCoverCaptureMsg = L"Notify_CoverCapture_Msg";
inline constexpr const wchar_t* kNotifyScreenCaptureChangeUnlockMsg = L"Notify_ScreenCapture_ChangeUnlockMsg";
// Sent at once, without a sender, by the editing page's Save before it answers; wParam points at
// the PendingEdits (ui/pendingEdits.h) that the pages holding typed values fill.
inline constexpr const wchar_t* kNotifyApplyPendingEdits = L"Notify_Apply_Pending_Edits";
inline constexpr const wchar_t* kNotifyScreenCaptureVideoUnlockMsg = L"Notify_ScreenCapture_VideoUnlockMsg";
inline constexpr const wchar_t* kNotifyCreateOwnInfo = L"Notify_Create_OwnInfo";
inline constexpr const wchar_t* kNotifyResetMultiWallpaper = L"Notify_Reset_Multi_Wallpaper";

// Lock-screen styles: the main window's style switches and the pages of each style.
inline constexpr const wchar_t* kNotifySelectChangeUnlockButton = L"Notify_Select_ChangeUnlock_Button";
inline constexpr const wchar_t* kNotifyUnlockToWallpaperMsg = L"Notify_unlock_to_wallpaper_Msg";
inline constexpr const wchar_t* kNotifyUnlockToWallpaperSecMsg = L"Notify_unlock_to_wallpaper_sec_Msg";
inline constexpr const wchar_t* kNotifyVideoToMainframeMsg = L"Notify_video_to_mainframe_Msg";
inline constexpr const wchar_t* kNotifyVideoToMainframeWithoutMsg = L"Notify_video_to_mainframe_without_Msg";
inline constexpr const wchar_t* kNotifyMainRefreshChangeunlock = L"Notify_main_refresh_changeunlock";
inline constexpr const wchar_t* kNotifyMainRefreshVideounlock = L"Notify_main_refresh_videounlock";
inline constexpr const wchar_t* kNotifyMainRefreshWallpaperVideo = L"Notify_main_refresh_wallpaper_video";
inline constexpr const wchar_t* kNotifyDeepTintMsg = L"Notify_deep_tint_Msg";
inline constexpr const wchar_t* kNotifyDeepTintVideoMsg = L"Notify_deep_tint_Video_Msg";
inline constexpr const wchar_t* kReloadChangeUnlockRatio = L"Reload_change_unlock_ratio";
inline constexpr const wchar_t* kReloadChangeUnlockPendantRatio = L"Reload_change_unlock_pendant_ratio";

// The kit's own lists and grids.
inline constexpr const wchar_t* kListItemMouseEnter = L"listitemmousenter";
inline constexpr const wchar_t* kListItemMouseLeave = L"listitemmousleave";
inline constexpr const wchar_t* kListBodySelectItem = L"listbodyselectitem";
inline constexpr const wchar_t* kListBodyVkUpDown = L"listbodyvkupdown";
inline constexpr const wchar_t* kAfterComboCreated = L"afterComboCreated";
inline constexpr const wchar_t* kMessageSetPreviewIndex = L"MESSAGE_SET_PREVIEW_INDEX";
inline constexpr const wchar_t* kNotifyDynamicIconCreatShow = L"Notify_Dynamic_IconCreatShow";

// Picture grids, picture lists and the simple pages' previews.
inline constexpr const wchar_t* kAddPictureNotify = L"Add_Picture_Notify";
inline constexpr const wchar_t* kReplacePictureNotify = L"Replace_Picture_Notify";
inline constexpr const wchar_t* kDelPictureNotify = L"Del_Picture_Notify";
inline constexpr const wchar_t* kNotifyClickPictures = L"Notify_ClickPictures";
inline constexpr const wchar_t* kDropItemPictures = L"DropItemPictures";
inline constexpr const wchar_t* kCannotAddMsg = L"Cannot_Add_Msg";
inline constexpr const wchar_t* kAddMultiWallpaperNotify = L"Add_Multi_Wallpaper_Notify";
inline constexpr const wchar_t* kReplaceFinishBatchPictureNotify = L"Replace_Finish_Batch_Picture_Notify";
inline constexpr const wchar_t* kReloadPictureLists = L"Reload_Picture_Lists";
inline constexpr const wchar_t* kRefulshPreviewPictureMsg = L"Refulsh_Preview_Picture_Msg";
inline constexpr const wchar_t* kNotifyPicHint = L"Notify_Pic_Hint";
inline constexpr const wchar_t* kNotifyPicHintReset = L"Notify_Pic_Hint_Reset";
inline constexpr const wchar_t* kNotifyDragFileSimple = L"Notify_Drag_File_Simple";
inline constexpr const wchar_t* kNotifyDragFileSimple9png = L"Notify_Drag_File_Simple_9PNG";
inline constexpr const wchar_t* kNotifyUploadFileFinishMsg = L"NOTIFY_UPLOAD_FILE_FINISH_MSG";
inline constexpr const wchar_t* kNofitySelectSamplePicture = L"NofitySelectSamplePicture";
inline constexpr const wchar_t* kNofitySelectOtherPicture = L"NofitySelectOtherPicture";

// The preview canvas: an item was selected, moved or resized, or a position edit was refused.
inline constexpr const wchar_t* kNodfiySendMsgSelectItem = L"Nodfiy_SendMsg_Select_Item";
inline constexpr const wchar_t* kNodfiySendMsgMouseMoveItem = L"Nodfiy_SendMsg_MouseMove_Item";
inline constexpr const wchar_t* kNodfiySendMsgMouseSizeItem = L"Nodfiy_SendMsg_MouseSize_Item";
inline constexpr const wchar_t* kNodfiySendMsgVideoSelectItem = L"Nodfiy_SendMsg_Video_Select_Item";
inline constexpr const wchar_t* kSetSourceRectValue = L"Set_Source_Rect_Value";
inline constexpr const wchar_t* kSetSourceRectValuePendant = L"Set_Source_Rect_Value_Pendant";
inline constexpr const wchar_t* kSetVideoSourceRectValue = L"Set_Video_Source_Rect_Value";

// Amazing lock screen: pendants on the preview, the pendant list and the unlock actions.
inline constexpr const wchar_t* kNotifyCreatePendantInPreView = L"Notify_CreatePendantInPreView";
inline constexpr const wchar_t* kNotifyCreatePendantInPreViewSlideToApp = L"Notify_CreatePendantInPreView_SlideToApp";
inline constexpr const wchar_t* kNotifyCreatePendantInPreViewUnlockWallPaper =
    L"Notify_CreatePendantInPreView_UnlockWallPaper";
inline constexpr const wchar_t* kNotifyDelPendantPreView = L"Notify_DelPendantPreView";
inline constexpr const wchar_t* kNotifyAddUnlockMsgCtrl = L"Notify_AddUnlockMsgCtrl";
inline constexpr const wchar_t* kNotifyDelUnlockMsgCtrl = L"Notify_DelUnlockMsgCtrl";
inline constexpr const wchar_t* kNotifyDelUnlockStyle = L"Notify_DelUnlockStyle";
inline constexpr const wchar_t* kNotifyResetCheck = L"Notify_ResetCheck";
inline constexpr const wchar_t* kNotifyGetPendantListInfoMsg = L"Notify_Get_Pendant_List_Info_Msg";
inline constexpr const wchar_t* kNotifyRefreshPendantListInfoMsg = L"Notify_Refresh_Pendant_List_Info_Msg";
inline constexpr const wchar_t* kNotifyModifyShowPendantListInfo = L"Notify_Modify_Show_Pendant_List_Info";
inline constexpr const wchar_t* kNotifyPictureShowPendantListInfo = L"Notify_Picture_Show_Pendant_List_Info";
inline constexpr const wchar_t* kNotifyReloadListPendant = L"Notify_reload_list_pendant";
inline constexpr const wchar_t* kNotifyPendatnPlayStopMsg = L"Notify_Pendatn_Play_Stop_Msg";
inline constexpr const wchar_t* kNotifyReloadPendants = L"NOTIFY_RELOAD_PENDANTS";

// Amazing lock screen: adding and editing a pendant and its animation pages.
inline constexpr const wchar_t* kAddReset = L"Add_Reset";
inline constexpr const wchar_t* kAddResEditChangeUnlockPendantEdit = L"Add_ResEditChangeUnlockPendant_Edit";
inline constexpr const wchar_t* kNotifyKillFocusPendNameEidtMsg = L"Notify_KillFocus_PendName_Eidt_Msg";
inline constexpr const wchar_t* kNotifySaveEidtPendantClick = L"Notify_Save_Eidt_Pendant_Click";
inline constexpr const wchar_t* kNotifyPendantEditCloseMsg = L"Notify_Pendant_Edit_Close_Msg";
inline constexpr const wchar_t* kClickPendantItem = L"CLICK_PENDANT_ITEM";
inline constexpr const wchar_t* kDelPendantItem = L"DEL_PENDANT_ITEM";
inline constexpr const wchar_t* kSowpPendantItem = L"SOWP_PENDANT_ITEM";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantAlpha = L"Init_ResEditChangeUnlockPendantAlpha";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantRotate = L"Init_ResEditChangeUnlockPendantRotate";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantScale = L"Init_ResEditChangeUnlockPendantScale";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantTranslate = L"Init_ResEditChangeUnlockPendantTranslate";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantFrame = L"Init_ResEditChangeUnlockPendantFrame";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantStatic = L"Init_ResEditChangeUnlockPendantStatic";
inline constexpr const wchar_t* kInitResEditChangeUnlockPendantSuccess = L"Init_ResEditChangeUnlockPendant_Success";
inline constexpr const wchar_t* kReplaceResEditChangeUnlockPendantFrame = L"Replace_ResEditChangeUnlockPendantFrame";
inline constexpr const wchar_t* kDelResEditChangeUnlockPendantFrame = L"Del_ResEditChangeUnlockPendantFrame";
inline constexpr const wchar_t* kSelComBoxGifType = L"Sel_ComBox_Gif_Type";

// Lock-screen reminders.
inline constexpr const wchar_t* kNodfiyShowBatteryPic = L"Nodfiy_ShowBatteryPic";
