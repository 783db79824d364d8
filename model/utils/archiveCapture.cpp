// The in-memory folders of the export's module archives, and the writers' way into them.
#include "model/utils/archiveCapture.h"

#include <algorithm>

namespace {

thread_local ArchiveCapture* t_capture = nullptr;

// The names along the path, without empty ones (a doubled or trailing '/').
std::vector<std::string_view> namesOf(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (start < path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

}  // namespace

ArchiveCapture::ArchiveCapture(std::string parent, std::vector<std::string> passedOver)
    : _parent(std::move(parent)), _passedOver(std::move(passedOver)), _outer(t_capture) {
    t_capture = this;
}

ArchiveCapture::~ArchiveCapture() { t_capture = _outer; }

CapturedFolder* ArchiveCapture::locate(std::string_view path, bool isFolder, std::string& leaf) {
    if (_parent.empty() || path.substr(0, _parent.size()) != _parent)
        return nullptr;
    std::vector<std::string_view> names = namesOf(path.substr(_parent.size()));
    // Whatever the tree cannot hold as the disk would ("." or "..", a file and a folder of one
    // name) goes to the disk, where the export finds it beside the capture and fails.
    const bool plainNames =
        std::none_of(names.begin(), names.end(), [](std::string_view name) { return name == "." || name == ".."; });
    if (!plainNames || names.size() < (isFolder ? 1u : 2u))
        return nullptr;
    if (std::find(_passedOver.begin(), _passedOver.end(), names.front()) != _passedOver.end())
        return nullptr;
    if (!isFolder) {
        leaf = std::string(names.back());
        names.pop_back();
    }
    auto top = std::find_if(_folders.begin(), _folders.end(),
                            [&](const auto& folder) { return folder.first == names.front(); });
    if (top == _folders.end()) {
        _folders.emplace_back(std::string(names.front()), CapturedFolder{});
        top = std::prev(_folders.end());
    }
    CapturedFolder* folder = &top->second;
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string name(names[i]);
        if (folder->files.count(name) != 0)
            return nullptr;
        folder = &folder->folders[name];
    }
    return isFolder || folder->folders.count(leaf) == 0 ? folder : nullptr;
}

bool ArchiveCapture::takeFolder(const std::string& folder) {
    std::string leaf;
    return t_capture != nullptr && t_capture->locate(folder, true, leaf) != nullptr;
}

bool ArchiveCapture::takeBytes(const std::string& path, std::string_view bytes) {
    std::string name;
    CapturedFolder* folder = t_capture == nullptr ? nullptr : t_capture->locate(path, false, name);
    if (folder == nullptr)
        return false;
    folder->files[name] = CapturedFile{std::string(bytes), {}, std::time(nullptr)};
    return true;
}

bool ArchiveCapture::takeCopy(const std::string& source, const std::string& target) {
    std::string name;
    CapturedFolder* folder = t_capture == nullptr ? nullptr : t_capture->locate(target, false, name);
    if (folder == nullptr)
        return false;
    folder->files[name] = CapturedFile{{}, source, 0};
    return true;
}
