// The rule list of other apps' icons as data, and the text made of it.
#include "modules/global_icons/otherIconRules.h"

#include <array>
#include <cstring>

#include "platform/sys/utf.h"

namespace {

// Keeps the known apps and their icon file names as rows and builds the explanatory text from them
// in one pass. The text is the rule sentence in the UI language, then a line for each row in table
// order, then empty lines. Rows without a name have null in both languages and show the file name
// alone. The array's size is written out: when a row is added or removed, change it too, because a
// size too large would leave rows with a null file name, which the text builder cannot handle.
constexpr std::array<OtherIconRuleRow, 85> kRows{{
    {"cmb.pb.png", L"招商银行", L"ChinaMerchantsBank"},
    {"com.alibaba.android.rimet.png", L"钉钉", L"DingTalk"},
    {"com.alibaba.mobileim.png", L"旺信", L"Wangxin"},
    {"com.anguanjia.safe.png", L"安全管家", L"AnGuanJia"},
    {"com.anjuke.android.app.png", L"安居客", L"Anjuke"},
    {"com.antutu.ABenchMark.png", L"安兔兔评测", L"AnTuTu Benchmark"},
    {"com.baidu.appsearch.png", L"百度手机助手", L"Baidu App Search"},
    {"com.baidu.BaiduMap.png", L"百度地图", L"Baidu Maps"},
    {"com.baidu.input.png", L"百度输入法", L"Baidu Input"},
    {"com.baidu.lbs.waimai.png", L"百度外卖", L"Baidu Waimai"},
    {"com.baidu.netdisk.png", L"百度网盘", L"Baidu Netdisk"},
    {"com.baidu.searchbox.png", L"百度", L"Baidu"},
    {"com.baidu.tieba.png", L"百度贴吧", L"Baidu Tieba"},
    {"com.chinamworld.bocmbci.png", L"中国银行", L"Bank of China"},
    {"com.chinamworld.main.png", L"建设银行", L"China Construction Bank"},
    {"com.cmbchina.ccd.pluto.cmbActivity.png", nullptr, nullptr},
    {"com.cootek.smartdialer.png", L"触宝电话", L"TouchPal"},
    {"com.culiu.purchase.png", L"楚楚街", L"Chuchujie"},
    {"com.culiukeji.huanletao.png", L"欢乐淘", L"Huanletao"},
    {"com.dangdang.buy2.png", L"当当", L"Dangdang"},
    {"com.dianping.v1.png", L"大众点评", L"Dianping"},
    {"com.douban.frodo.png", L"豆瓣", L"Douban"},
    {"com.duomi.android.png", L"多米音乐", L"Duomi Music"},
    {"com.ecitic.bank.mobile.png", L"中信银行", L"China CITIC Bank"},
    {"com.eg.android.AlipayGphone.png", L"支付宝", L"Alipay"},
    {"com.evernote.png", L"印象笔记", L"Evernote"},
    {"com.feiniu.market.png", L"飞牛网", L"Feiniu"},
    {"com.hexin.plat.android.png", L"同花顺", L"Tonghuashun"},
    {"com.hupu.games.png", L"虎扑体育", L"Hupu Sports"},
    {"com.icbc.png", L"工商银行", L"ICBC"},
    {"com.ifeng.news2.png", L"凤凰新闻", L"ifeng News"},
    {"com.jingdong.app.mall.png", L"京东", L"JD"},
    {"com.kugou.android.png", L"酷狗音乐", L"KuGou Music"},
    {"com.letv.android.client.png", nullptr, nullptr},
    {"com.lofter.android.png", nullptr, nullptr},
    {"com.meilishuo.png", L"美丽说", L"Meilishuo"},
    {"com.meitu.meipaimv.png", nullptr, nullptr},
    {"com.meitu.meiyancamera.png", L"美颜相机", L"BeautyCam"},
    {"com.MobileTicket.png", L"铁路12306", L"12306"},
    {"com.mogujie.png", L"蘑菇街", L"Mogujie"},
    {"com.moji.mjweather.png", L"墨迹天气", L"Moji Weather"},
    {"com.netease.cloudmusic.png", L"网易云音乐", L"NetEase Cloud Music"},
    {"com.netease.mail.png", L"网易邮箱", L"NetEase Mail"},
    {"com.netease.mobimail.png", L"网易邮箱大师", L"NetEase Mail Master"},
    {"com.netease.newsreader.activity.png", L"网易新闻", L"NetEase News"},
    {"com.netease.pris.png", nullptr, nullptr},
    {"com.octinn.birthdayplus.png", L"生日管家", L"Birthday Plus"},
    {"com.Qunar.png", L"去哪儿旅行", L"Qunar"},
    {"com.qzone.png", L"QQ空间", L"Qzone"},
    {"com.rytong,bankps.png", L"交通银行", L"Bank of Communications"},
    {"com.sankuai.meituan.png", L"美团", L"Meituan"},
    {"com.sankuai.movie.png", L"猫眼电影", L"Maoyan"},
    {"com.sdu.didi.gsui.png", L"滴滴出租车司机", L"DiDi Taxi Driver"},
    {"com.sdu.didi.gui.png", L"滴滴司机", L"DiDi Driver"},
    {"com.sdu.didi.psnger.png", L"滴滴出行", L"DiDi"},
    {"com.shanbay.words.png", L"扇贝单词", L"Shanbay Words"},
    {"com.sina.weibo.png", L"微博", L"Weibo"},
    {"com.sohu.inputmethod.sogou.png", L"搜狗输入法", L"Sogou Input"},
    {"com.sohu.inputmethod.sogou.SogouIMELauncher.png", L"搜狗输入法设置", L"Sogou Input Settings"},
    {"com.suning.mobile.ebuy.png", nullptr, nullptr},
    {"com.taobao.fleamarket.png", L"闲鱼", L"Xianyu"},
    {"com.taobao.qianniu.png", nullptr, nullptr},
    {"com.taobao.taobao.png", L"淘宝", L"Taobao"},
    {"com.taou.maimai.png", L"脉脉", L"Maimai"},
    {"com.tencent.androidqqmail.png", L"QQ邮箱", L"QQ Mail"},
    {"com.tencent.minihd.qq.png", L"QQ HD", L"QQ HD"},
    {"com.tencent.mm.png", L"微信", L"Wechat"},
    {"com.tencent.mobileqq.png", L"QQ", L"QQ"},
    {"com.tencent.mtt.png", L"QQ浏览器", L"QQ Browser"},
    {"com.tencent.qqlive.png", L"腾讯视频", L"Tencent Video"},
    {"com.tencent.qqmusic.png", L"QQ音乐", L"QQ Music"},
    {"com.tencent.qqpimsecure.png", L"腾讯手机管家", L"Tencent Mobile Manager"},
    {"com.thestore.main.png", L"1号店", L"Yihaodian"},
    {"com.tmall.wireless.png", L"天猫", L"Tmall"},
    {"com.ubercab.png", L"优步", L"Uber"},
    {"com.UCMobile.png", L"UC浏览器", L"UC Browser"},
    {"com.xunlei.kankan.png", L"迅雷看看", L"Xunlei Kankan"},
    {"com.yibasan.lizhifm.png", L"荔枝FM", L"Lizhi FM"},
    {"com.yixia.videoeditor.png", L"秒拍", L"Miaopai"},
    {"com.yixia.xiaokaxiu.png", L"小咖秀", L"Xiaokaxiu"},
    {"com.youdao.dict.png", L"有道词典", L"Youdao Dictionary"},
    {"com.youdao.note.png", L"有道云笔记", L"Youdao Note"},
    {"me.ele.png", L"饿了么", L"Ele.me"},
    {"sogou.mobile.explorer.png", L"搜狗浏览器", L"Sogou Browser"},
    {"tv.pps.mobile.png", L"PPS影音", L"PPS"},
}};

// This constant and the English one hold the sentence without a line end; OtherIconRuleText adds
// the break, so the spacing is the same in both languages.
constexpr const wchar_t* kRuleChinese =
    L"应用图标名称必须跟包名相同，比如浏览器包名com.androd.browser对应的图标名称必须是com.androd.browser.png";
constexpr const wchar_t* kRuleEnglish =
    L"The icon file name should be the same with package name of APP. For example, the file name of browser "
    L"icon should be com.android.browser.png";
// The Chinese list indents these two rows by one more blank.
constexpr const char* kIndentedChinese[] = {"com.netease.cloudmusic.png", "com.netease.mail.png"};
// The dialog scrolls the list up off its last row.
constexpr int kTrailingLines = 6;

// Looks for an exact match of the whole file name, so a renamed row in the table loses its extra
// blank unless the name is changed in kIndentedChinese as well.
bool indented(const char* fileName) {
    for (const char* name : kIndentedChinese)
        if (std::strcmp(name, fileName) == 0)
            return true;
    return false;
}

}  // namespace

// The view points at the static table, so it stays valid for the whole run, and its rows keep the
// order that the text uses.
std::span<const OtherIconRuleRow> OtherIconRuleRows() {
    return kRows;
}

// Builds a new string on each call and keeps no state. Language 1 gives English and another value
// gives Chinese, so the result is never empty.
std::wstring OtherIconRuleText(int language) {
    const bool english = language == 1;
    std::wstring text = english ? kRuleEnglish : kRuleChinese;
    // Ends the rule sentence and leaves a line holding one blank before the list.
    text += L" \n \n";
    for (const OtherIconRuleRow& row : kRows) {
        // The extra blank applies to the Chinese text alone; in English the two rows line up with
        // the others.
        text += !english && indented(row.fileName) ? L"  " : L" ";
        // File names are narrow strings and the text is wide, so they are converted here. The
        // first row in English becomes " cmb.pb.png -- ChinaMerchantsBank".
        text += zth::sys::utf8ToWide(row.fileName) + L" --";
        // The null check is needed because appending a null pointer to a wstring is undefined. A
        // row without a name ends right after the dashes, as in " com.netease.pris.png --".
        if (const wchar_t* name = english ? row.englishName : row.chineseName)
            text += std::wstring(L" ") + name;
        text += L"\r\n";
    }
    // The last row has already ended its own line, so the text closes with seven line breaks in a
    // row, six of them from here.
    for (int i = 0; i < kTrailingLines; ++i)
        text += L"\r\n";
    return text;
}
