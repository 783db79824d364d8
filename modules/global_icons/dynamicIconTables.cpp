// The dynamic icons page's picture groups and rule lines as data.
#include "modules/global_icons/dynamicIconTables.h"

#include "model/nodes/dynamicIconList.h"

namespace {

// Supplies the dynamic icons page with its picture groups and the bilingual lines of its rules
// dialog. The accessors return spans over constant arrays, so callers own nothing, the data stays
// valid for the whole run and the lengths follow the arrays.
constexpr const char* kOptimiserIcons[] = {
    "ic_widget_bg.png",
    "ic_widget_circle.png",
    "ic_widget_glowline_safe.png",
    "ic_widget_glowline_danger.png",
    "ic_widget_glowline_risk.png",
    "ic_widget_preview.png",
};

// Six optimiser pictures, the clock and calendar plates and fifteen weather pictures make the 23
// lines. The order is separate from the grid's: the grid has safe, danger, risk, while the dialog
// has danger, risk, safe.
constexpr DynamicIconRule kRules[] = {
    {"ic_widget_bg.png", L"Optimize background", L"一键优化背景图"},
    {"ic_widget_circle.png", L"Optimize circle background", L"一键优化-循环背景"},
    {"ic_widget_glowline_danger.png", L"Optimize-Danger", L"一键优化-危险"},
    {"ic_widget_glowline_risk.png", L"Optimize-Risk", L"一键优化-有风险"},
    {"ic_widget_glowline_safe.png", L"Optimize-Safe", L"一键优化-安全"},
    {"ic_widget_preview.png", L"Optimize Preview Icon", L"一键优化预览图"},
    {"deskclock_bg.png", L"Clock Plate", L"时钟背板"},
    {"calendar_background.png", L"Calendar Plate", L"日历背板"},
    {"cloudy.png", L"Cloudy", L"多云"},
    {"cold.png", L"Cold", L"寒冷"},
    {"duststorm.png", L"Dust storm", L"尘暴"},
    {"fog.png", L"Fog", L"雾"},
    {"haze.png", L"Haze", L"阴霾"},
    {"hot.png", L"Hot", L"热"},
    {"most-cloudy-night.png", L"Most Cloudy Night", L"夜间多云"},
    {"mostlycloudy.png", L"MostlyCloudy", L"局部多云"},
    {"rain.png", L"Rain", L"雨"},
    {"showers.png", L"Showers", L"阵雨"},
    {"snow.png", L"Snow", L"雪"},
    {"sunny.png", L"Sunny", L"晴"},
    {"thundershowers.png", L"Thunder Showers", L"雷阵雨"},
    {"unknown.png", L"Unknown", L"未知的"},
    {"windy.png", L"Windy", L"风"},
};

}  // namespace

std::span<const char* const> DynamicOptimiserIcons() { return kOptimiserIcons; }
// The weather names come from the model's own list, so a picture added there also needs a rule
// line here.
std::span<const char* const> DynamicWeatherIcons() { return kWeatherIconPictures; }
std::span<const DynamicIconRule> DynamicIconRules() { return kRules; }
