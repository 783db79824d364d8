// Image attribute texts for pictures named by their full path.
#include "ui/imageFileText.h"

#include "platform/duilib/renderEngine.h"
#include "ui/duiNames.h"

std::wstring ImageFileText(const std::wstring& path, const std::wstring& attributes) {
    // A plain path is read as attributes when a '=' in it stands before a quote.
    if (attributes.empty()) {
        TDrawInfo info;
        if (CRenderEngine::ParseImageString(path.c_str(), info) && info.sImageName.str() == path)
            return path;
    }
    for (const wchar_t quote : {L'\'', L'"'}) {
        if (path.find(quote) != std::wstring::npos)
            continue;
        std::wstring text = L"file=" + std::wstring(1, quote) + path + quote;
        if (!attributes.empty())
            text += L" " + attributes;
        return text;
    }
    return std::wstring();
}
