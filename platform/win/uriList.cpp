// Reading a dropped URI list.
#include "platform/win/uriList.h"

#include <glib.h>

#include "platform/sys/utf.h"

namespace zth::win {

std::vector<std::wstring> PathsFromUriList(std::string_view uriList) {
    std::vector<std::wstring> paths;
    std::size_t start = 0;
    while (start < uriList.size()) {
        std::size_t end = uriList.find('\n', start);
        if (end == std::string_view::npos)
            end = uriList.size();
        std::string line(uriList.substr(start, end - start));
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\0'))
            line.pop_back();
        // The URI reader sees the line only up to a NUL: the rest would silently name another file.
        if (line.empty() || line.front() == '#' || line.find('\0') != std::string::npos)
            continue;
        gchar* host = nullptr;
        gchar* path = g_filename_from_uri(line.c_str(), &host, nullptr);
        const bool local = host == nullptr || g_ascii_strcasecmp(host, "localhost") == 0;
        if (path != nullptr && local)
            paths.push_back(sys::pathToWide(path));
        g_free(path);
        g_free(host);
    }
    return paths;
}

}  // namespace zth::win
