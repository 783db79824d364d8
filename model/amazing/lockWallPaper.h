// The amazing layout's full-screen lock wallpaper, whose picture changes with the time: its
// picture lists for the 1920- and the 2160-pixel screen and its change period.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/amazing/timeAboutImage.h"

class LockWallPaper : public TimeAboutImage {
public:
    // The default wallpaper: full screen, one "bg_" picture per minute units digit and screen
    // height; both lists empty until pictures are added.
    explicit LockWallPaper(const std::string& tag);
    // Reads the element and fills both lists from its "src".
    explicit LockWallPaper(const tinyxml2::XMLElement* element);
    ~LockWallPaper() override;

    // The 1920 list and the 2160 list.
    std::pair<std::vector<std::string>, std::vector<std::string>> pictureLists() const;
    // Drops, from the end of each list, the names whose files are not in the folder (ending with
    // '/'), then shortens the longer list to the other's length. Nothing happens when the folder
    // text is empty or the folder does not exist.
    void prunePictureLists(const std::string& folder);

    // Minutes between picture changes: 1, 10 or 60 by the quickest time term of the "src", or -1.
    int changePeriod() const;
    // -1 when the lists differ in length or hold fewer than two pictures; else keeps as many
    // pictures as the period has steps and points the "src" at the period's time term; 0.
    int setChangePeriod(int minutes);
    // Removes and returns the last name of one list (empty when it was empty, or when the name
    // is not a bare file name), then applies the current period again.
    std::string removeLastPicture(bool list1920);
    // The n-th name of one list; for n equal to the list's length a new name is made and
    // appended. Empty for any other n, or when the name is not a bare file name. Then applies
    // the current period again.
    std::string pictureName(int n, bool list1920);

private:
    void loadPictureLists();
    void applyChangePeriod(int minutes);
    void setTimeTerm(const std::string& term);
    // The src's terms for one screen: the "'system.screen_height'" term removed (1920) or made
    // the "2160_" prefix.
    std::vector<std::string> screenTerms(bool list1920) const;

    std::vector<std::string> _images1920;
    std::vector<std::string> _images2160;
};
