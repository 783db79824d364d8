// The paint manager's rules: notification order and queueing, the pointer position they carry,
// "windowinit", message filters, control timers, delayed clean-up, names, initialisation on
// joining the tree, and how window input becomes control events.
#include "platform/duilib/paintManagerUI.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/win/focusCapture.h"
#include "platform/win/gdi.h"
#include "platform/win/winTypes.h"
#include "platform/win/window.h"
#include "support/duiFixture.h"

namespace zth::duilib::test {
namespace {

using Log = std::vector<std::string>;

// A test gets its window from openTwoProbes, or opens a tree of its own where the layout or the
// moment of opening matters. Probes record the events they receive, and log collects what the
// notifiers saw as "notifier:type:sender".
class PaintManagerTest : public DuiTest {
protected:
    // A window 300 x 200 whose root holds two probes side by side: "left" (0-100) and "right".
    void openTwoProbes() {
        root = new Probe<CHorizontalLayoutUI>(L"RootUI", L"root");
        left = new ProbeUI(L"ProbeUI", L"left");
        left->SetFixedWidth(100);
        // Without a fixed width the right probe takes what is left of the 300 pixels, from 100 to
        // 300. The tests pick their pointer positions by this split, such as x = 50 for left and x
        // = 150 for right.
        right = new ProbeUI(L"ProbeUI", L"right");
        root->Add(left);
        root->Add(right);
        hwnd = open(window, root, 300, 200);
        ASSERT_NE(hwnd, nullptr);
    }

    CPaintManagerUI& pm() { return window.manager(); }

    HostWindow window;
    Probe<CHorizontalLayoutUI>* root = nullptr;
    ProbeUI* left = nullptr;
    ProbeUI* right = nullptr;
    HWND hwnd = nullptr;
    Log log;
};

TEST_F(PaintManagerTest, EveryNotifierGetsEachNotificationInRegistrationOrder) {
    openTwoProbes();
    // The notifiers are declared in reverse because the handler of "A" refers to "late". The order
    // of the AddNotifier calls decides who is served first, not the order of declaration.
    LogNotifier late(log, "C");
    LogNotifier b(log, "B");
    LogNotifier a(log, "A", [&](TNotifyUI& msg) {
        if (msg.sType == L"first")
            pm().AddNotifier(&late);
    });
    ASSERT_TRUE(pm().AddNotifier(&a));
    ASSERT_TRUE(pm().AddNotifier(&b));
    // A second registration is refused; otherwise "A" would appear twice for each notification
    // below.
    EXPECT_FALSE(pm().AddNotifier(&a));
    pm().SendNotify(left, L"first");
    pm().SendNotify(nullptr, L"Notify_Any_Type");
    // "C" joins while "first" is being delivered and still receives it, at the end. A notification
    // without a sender is logged with "-".
    EXPECT_EQ(log, (Log{"A:first:left", "B:first:left", "C:first:left", "A:Notify_Any_Type:-",
                        "B:Notify_Any_Type:-", "C:Notify_Any_Type:-"}));
}

TEST_F(PaintManagerTest, ARemovedNotifierGetsNothingMoreEvenDuringADelivery) {
    openTwoProbes();
    struct Case {
        const char* name;
        // Which notifier A removes while it handles "x": "B" (after it), "A" (itself) or none.
        const char* removes;
        Log expected;
    };
    // "x" shows the effect on the delivery under way, "y" the lasting one. The middle row guards
    // against skipping: if "A" at index 0 were erased and the loop simply went on to index 1, "B"
    // would have moved to 0 and "C" would be next, so "B" would miss "x".
    const Case cases[] = {
        {"A removes B, which comes after it", "B", {"A:x:-", "C:x:-", "A:y:-", "C:y:-"}},
        {"A removes itself", "A", {"A:x:-", "B:x:-", "C:x:-", "B:y:-", "C:y:-"}},
        {"nothing removed", "", {"A:x:-", "B:x:-", "C:x:-", "A:y:-", "B:y:-", "C:y:-"}},
    };
    for (const Case& c : cases) {
        log.clear();
        LogNotifier b(log, "B");
        // The handler needs the address of the notifier it belongs to. It is filled in below,
        // before the first notification can run the handler.
        LogNotifier* self = nullptr;
        LogNotifier a(log, "A", [&](TNotifyUI& msg) {
            if (msg.sType != L"x")
                return;
            if (std::string(c.removes) == "B") {
                EXPECT_TRUE(pm().RemoveNotifier(&b));
            }
            if (std::string(c.removes) == "A") {
                EXPECT_TRUE(pm().RemoveNotifier(self));
            }
        });
        self = &a;
        LogNotifier last(log, "C");
        pm().AddNotifier(&a);
        pm().AddNotifier(&b);
        pm().AddNotifier(&last);
        pm().SendNotify(nullptr, L"x");
        pm().SendNotify(nullptr, L"y");
        EXPECT_EQ(log, c.expected) << c.name;
        // The notifiers end with this round while the manager lives on, so they are all taken out
        // here. One of them may be gone already, which is why the results are not checked.
        pm().RemoveNotifier(&a);
        pm().RemoveNotifier(&b);
        pm().RemoveNotifier(&last);
    }
}

TEST_F(PaintManagerTest, ImmediateDeliveryIsReentrantAndQueuedOnesFollowTheCurrentOneInOrder) {
    openTwoProbes();
    // Only "outer" sends anything, so the nested delivery of "inner" to the same handler does not
    // recurse any further. The last argument, true, queues a notification instead of delivering it
    // at once.
    LogNotifier a(log, "A", [&](TNotifyUI& msg) {
        if (msg.sType == L"outer") {
            pm().SendNotify(right, L"q1", 0, 0, true);
            pm().SendNotify(left, L"inner");
            pm().SendNotify(nullptr, L"q2", 0, 0, true);
        }
    });
    LogNotifier b(log, "B");
    pm().AddNotifier(&a);
    pm().AddNotifier(&b);
    pm().SendNotify(left, L"outer");
    // "inner" runs to its end for both notifiers inside A's handling of "outer", so "B" sees it
    // before "outer" itself. Nothing queued has arrived yet, not even "q1", which was sent before
    // "inner".
    EXPECT_EQ(log, (Log{"A:outer:left", "A:inner:left", "B:inner:left", "B:outer:left"}));
    // The queue is delivered by the message loop, in the order of sending.
    backend->pumpUntilIdle();
    EXPECT_EQ(log, (Log{"A:outer:left", "A:inner:left", "B:inner:left", "B:outer:left", "A:q1:right", "B:q1:right",
                        "A:q2:-", "B:q2:-"}));
}

TEST_F(PaintManagerTest, WorkersQueueNotificationsThatArriveInTheirOrderOnTheUiThread) {
    openTwoProbes();
    // This needs no lock: the handler that fills it runs on the UI thread alone, as the check
    // inside it confirms.
    std::vector<std::pair<int, int>> received;
    const std::thread::id uiThread = std::this_thread::get_id();
    LogNotifier a(log, "A", [&](TNotifyUI& msg) {
        EXPECT_EQ(std::this_thread::get_id(), uiThread);
        received.emplace_back(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
    });
    pm().AddNotifier(&a);
    constexpr int kWorkers = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        // The worker's number is captured by value because the loop variable changes while the
        // threads run.
        workers.emplace_back([this, w] {
            for (int i = 0; i < kEach; ++i)
                pm().SendNotify(nullptr, L"progress", static_cast<WPARAM>(w), i, true);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // All 200 notifications have been sent by now, yet none may be delivered before the UI thread
    // pumps its messages.
    EXPECT_TRUE(received.empty());
    backend->pumpUntilIdle();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kWorkers * kEach));
    // Workers may interleave in any way, so only the order within each is checked. next holds the
    // sequence number expected from each worker: after 0 and 1 from worker 2, next[2] is 2.
    std::vector<int> next(kWorkers, 0);
    for (const auto& [worker, sequence] : received)
        EXPECT_EQ(sequence, next[static_cast<std::size_t>(worker)]++) << "worker " << worker;
}

TEST_F(PaintManagerTest, AQueuedNotificationWhoseSenderIsDestroyedIsDropped) {
    openTwoProbes();
    LogNotifier a(log, "A");
    pm().AddNotifier(&a);
    pm().SendNotify(left, L"fromLeft", 0, 0, true);
    pm().SendNotify(right, L"fromRight", 0, 0, true);
    pm().SendNotify(left, L"fromLeftAgain", 0, 0, true);
    // With true as second argument the control is taken out but not destroyed, and the caller must
    // delete it. Doing so before the pump leaves two queued notifications with a dead sender, one
    // on each side of the notification from right, which must still arrive.
    ASSERT_TRUE(root->Remove(left, true));
    delete left;
    backend->pumpUntilIdle();
    EXPECT_EQ(log, (Log{"A:fromRight:right"}));
}

TEST_F(PaintManagerTest, NotificationsCarryTheLastPointerPositionOrMinusOneOutside) {
    openTwoProbes();
    LogNotifier a(log, "A");
    pm().AddNotifier(&a);
    backend->mouseMove(hwnd, 30, 40);
    pm().SendNotify(left, L"inside");
    EXPECT_EQ(a.last.ptMouse, (POINT{30, 40}));
    // The pointer rests between sending and delivery, so this shows that a queued notification
    // carries a position, not which of the two moments it is taken from.
    pm().SendNotify(left, L"queued", 0, 0, true);
    backend->pumpUntilIdle();
    EXPECT_EQ(a.last.ptMouse, (POINT{30, 40}));
    // Leaving the window resets the remembered position; without that the next notification would
    // still carry 30, 40.
    backend->mouseLeave();
    pm().SendNotify(left, L"outside");
    EXPECT_EQ(a.last.ptMouse, (POINT{-1, -1}));
}

TEST_F(PaintManagerTest, WindowInitComesOnceWithTheRootAsSenderAndReachesNotifiersAddedMeanwhile) {
    // The window is created by hand, not through open, because page1 has to be registered before
    // the root is attached.
    HostWindow host;
    Log events;
    LogNotifier page2(events, "page2");
    LogNotifier page1(events, "page1", [&](TNotifyUI& msg) {
        if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
            host.manager().AddNotifier(&page2);
    });
    auto* root = new CVerticalLayoutUI;
    root->SetName(L"root");
    const HWND hwnd = host.Create(nullptr, L"host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 0, 200, 100);
    ASSERT_NE(hwnd, nullptr);
    host.manager().AddNotifier(&page1);
    host.manager().AttachDialog(root);
    backend->pumpUntilIdle();
    // A further paint of the window must not bring a second "windowinit".
    win::InvalidateRect(hwnd, nullptr, false);
    backend->pumpUntilIdle();
    EXPECT_EQ(events, (Log{"page1:windowinit:root", "page2:windowinit:root"}));
}

// A filter that records the mouse messages it sees and swallows presses while asked to.
class PressFilter : public IMessageFilterUI {
public:
    // The coordinates are unpacked as signed values, so that positions left of or above the window
    // stay negative. bHandled is only ever set here, never cleared.
    LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM lParam, bool& bHandled) override {
        if (uMsg == win::WM_MOUSEMOVE || uMsg == win::WM_LBUTTONDOWN || uMsg == win::WM_LBUTTONUP)
            seen.push_back({uMsg, win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)});
        if (uMsg == win::WM_LBUTTONDOWN && swallowPresses)
            bHandled = true;
        return 7;
    }
    // The defaulted comparison lets whole lists of seen messages be compared in one expectation.
    struct Seen {
        UINT message;
        int x;
        int y;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    bool swallowPresses = false;
};

TEST_F(PaintManagerTest, MessageFiltersSeeRawMouseMessagesFirstAndMayTakeThem) {
    openTwoProbes();
    PressFilter first;
    PressFilter second;
    // Only presses are taken. Moves and releases pass through this filter to the next one, so the
    // second filter sees a release without its press.
    first.swallowPresses = true;
    ASSERT_TRUE(pm().AddMessageFilter(&first));
    ASSERT_TRUE(pm().AddMessageFilter(&second));
    backend->click(hwnd, 20, 30);
    EXPECT_EQ(first.seen, (std::vector<PressFilter::Seen>{{win::WM_LBUTTONDOWN, 20, 30}, {win::WM_LBUTTONUP, 20, 30}}));
    // The first filter took the press: neither the second filter nor the control saw it.
    EXPECT_EQ(second.seen, (std::vector<PressFilter::Seen>{{win::WM_LBUTTONUP, 20, 30}}));
    EXPECT_EQ(left->count(UIEVENT_BUTTONDOWN), 0);

    // Coordinates outside the window (with the capture) arrive as negative numbers.
    pm().SetCapture();
    // The capture keeps mouse messages coming to this window while the pointer is outside it.
    backend->mouseMove(hwnd, -5, -7);
    pm().ReleaseCapture();
    // Reading the last element of an empty vector is undefined, so the test stops here if nothing
    // was seen.
    ASSERT_FALSE(second.seen.empty());
    EXPECT_EQ(second.seen.back(), (PressFilter::Seen{win::WM_MOUSEMOVE, -5, -7}));
    ASSERT_TRUE(pm().RemoveMessageFilter(&first));
    backend->click(hwnd, 20, 30);
    // Press and release of the first click and the captured move make 3; the click after the
    // removal adds nothing. That click's press is also the first to reach the left probe.
    EXPECT_EQ(first.seen.size(), 3u);
    EXPECT_EQ(left->count(UIEVENT_BUTTONDOWN), 1);
    pm().RemoveMessageFilter(&second);
}

TEST_F(PaintManagerTest, ControlTimersFireTimerEventsAndNotificationsUntilKilled) {
    openTwoProbes();
    LogNotifier a(log, "A");
    pm().AddNotifier(&a);
    // Both controls use the number 15, so a timer is identified by control and number together.
    ASSERT_TRUE(pm().SetTimer(left, 15, 100));
    ASSERT_TRUE(pm().SetTimer(right, 15, 250));
    backend->advanceClock(300);
    // In 300 ms the left timer is due at 100, 200 and 300 and the right one at 250, which gives
    // this order.
    EXPECT_EQ(log, (Log{"A:timer:left", "A:timer:left", "A:timer:right", "A:timer:left"}));
    EXPECT_EQ(a.last.wParam, 15u);
    ASSERT_FALSE(left->events.empty());
    EXPECT_EQ(left->events.back().type, UIEVENT_TIMER);
    EXPECT_EQ(left->events.back().wParam, 15u);
    EXPECT_TRUE(pm().KillTimer(left, 15));
    // Killing a timer that no longer runs reports false and does no harm.
    EXPECT_FALSE(pm().KillTimer(left, 15));
    log.clear();
    // A destroyed control's timers go with it.
    root->Remove(right, true);
    // A surviving timer of this control would fire four times in the next 1000 ms, on a deleted
    // object.
    delete right;
    backend->advanceClock(1000);
    EXPECT_TRUE(log.empty());
}

TEST_F(PaintManagerTest, AControlRemovedDuringItsOwnEventIsDestroyedAfterIt) {
    openTwoProbes();
    bool destroyed = false;
    left->OnDestroy += MakeDelegate([](void*) { return true; });
    // The flag lies outside the control, so it can still be read after the control has gone.
    struct Watch {
        bool* flag;
        bool onDestroy(void*) {
            *flag = true;
            return true;
        }
    } watch{&destroyed};
    left->OnDestroy += MakeDelegate(&watch, &Watch::onDestroy);
    bool aliveAfterRemove = false;
    left->onEvent = [&](TEventUI& event) {
        if (event.Type != UIEVENT_BUTTONDOWN)
            return false;
        // Remove without a second argument also destroys the control, but here its own event is
        // still on the call stack. Deleting it at once would leave the rest of the handler, and
        // its caller, with a dead object, so the manager puts the deletion off.
        EXPECT_TRUE(root->Remove(left));
        // Still the same object after its removal: the event can finish.
        aliveAfterRemove = !destroyed && event.pSender->GetName() == L"left";
        return true;
    };
    backend->mouseDown(hwnd, 20, 20);
    EXPECT_TRUE(aliveAfterRemove);
    // No pump is needed: the delayed deletion is done by the time the press has been handled.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(pm().FindControl(L"left"), nullptr);
    EXPECT_EQ(root->GetCount(), 1);
    // The release arrives when the pressed control no longer exists, so it must not be delivered
    // to a remembered pointer.
    backend->mouseUp(hwnd, 20, 20);
}

TEST_F(PaintManagerTest, ANameFindsTheControlRegisteredLast) {
    openTwoProbes();
    auto* first = new CControlUI;
    first->SetName(L"PicSample");
    auto* second = new CControlUI;
    second->SetName(L"PicSample");
    // Both carry their name before they join, so it is the order of these Add calls that registers
    // second last.
    root->Add(first);
    root->Add(second);
    EXPECT_EQ(pm().FindControl(L"PicSample"), second);
    // Removing the later control must bring the earlier one back, so the manager may not forget a
    // control merely because another took its name.
    root->Remove(second);
    EXPECT_EQ(pm().FindControl(L"PicSample"), first);
    // Renaming a control in the tree drops the old name and registers the new one. Lookup is
    // case-sensitive, as the last check shows.
    first->SetName(L"PicSample_1");
    EXPECT_EQ(pm().FindControl(L"PicSample"), nullptr);
    EXPECT_EQ(pm().FindControl(L"PicSample_1"), first);
    EXPECT_EQ(pm().FindControl(L"picsample_1"), nullptr);
}

TEST_F(PaintManagerTest, InitRunsWhenAControlJoinsAManagedTree) {
    openTwoProbes();
    auto* page = new ProbeLayoutUI(L"PageUI", L"page");
    auto* inner = new ProbeUI(L"ProbeUI", L"inner");
    page->Add(inner);
    EXPECT_EQ(inner->initCount, 0) << "a tree without a manager";
    EXPECT_EQ(page->initCount, 0);
    std::vector<std::string> order;
    // The plus sign turns the lambda, which captures nothing, into a plain function pointer. The
    // user data it writes proves that the delegate ran.
    inner->OnInit += MakeDelegate(+[](void* c) {
        static_cast<CControlUI*>(c)->SetUserData(L"init");
        return true;
    });
    // Joining the tree initialises the whole branch, the nested control included, and gives it the
    // manager and its names.
    root->Add(page);
    EXPECT_EQ(inner->initCount, 1);
    EXPECT_EQ(page->initCount, 1);
    EXPECT_EQ(inner->GetUserData(), L"init");
    EXPECT_EQ(inner->GetManager(), &pm());
    EXPECT_EQ(pm().FindControl(L"inner"), inner);
    auto* added = new ProbeUI(L"ProbeUI", L"added");
    page->Add(added);
    EXPECT_EQ(added->initCount, 1);
    // Later additions must not initialise controls that were there before, so these counts stay at
    // 1.
    EXPECT_EQ(left->initCount, 1) << "attached with the root";
    EXPECT_EQ(root->initCount, 1);
}

TEST_F(PaintManagerTest, MouseEventsOfAControlWithoutMouseInputGoToItsParent) {
    auto* parent = new ProbeLayoutUI(L"ParentUI", L"parent");
    auto* child = new ProbeUI(L"ProbeUI", L"child");
    // The child fills its parent, so a click anywhere would hit it if its mouse input were on.
    child->SetMouseEnabled(false);
    parent->Add(child);
    hwnd = open(window, parent, 200, 100);
    backend->click(hwnd, 10, 10);
    EXPECT_TRUE(child->events.empty()) << "hit tests pass over it";
    EXPECT_NE(parent->count(UIEVENT_BUTTONDOWN), 0);

    // The context menu event shows the difference: the control handles it itself ("menu") while
    // its mouse input is on, and leaves it wholly to its parent while it is off.
    LogNotifier notifier(log, "N");
    window.manager().AddNotifier(&notifier);
    child->SetContextMenuUsed(true);
    struct Case {
        bool mouseEnabled;
        int type;
        bool parentGetsIt;
        Log notifications;
    };
    // The timer row shows the limit of the rule: a timer is not mouse input, so the child keeps it
    // even with its mouse input off.
    const Case cases[] = {
        {true, UIEVENT_CONTEXTMENU, false, {"N:menu:child"}},
        {false, UIEVENT_CONTEXTMENU, true, {}},
        {false, UIEVENT_BUTTONDOWN, true, {}},
        {false, UIEVENT_TIMER, false, {"N:timer:child"}},
    };
    for (const Case& c : cases) {
        parent->events.clear();
        log.clear();
        child->SetMouseEnabled(c.mouseEnabled);
        TEventUI event;
        event.Type = c.type;
        event.pSender = child;
        // The event is handed to the child directly because a hit test would pass over it and
        // never show how the child forwards it.
        child->Event(event);
        EXPECT_EQ(parent->count(c.type), c.parentGetsIt ? 1 : 0) << "type " << c.type << " mouse " << c.mouseEnabled;
        EXPECT_EQ(log, c.notifications) << "type " << c.type << " mouse " << c.mouseEnabled;
    }
    window.manager().RemoveNotifier(&notifier);
}

TEST_F(PaintManagerTest, WindowInputBecomesControlEventsOfTheControlUnderThePointer) {
    openTwoProbes();
    // The numbers themselves are pinned, so inserting or reordering event types fails here.
    EXPECT_EQ(UIEVENT_MOUSEMOVE, 9);
    EXPECT_EQ(UIEVENT_MOUSEENTER, 11);
    EXPECT_EQ(UIEVENT_BUTTONDOWN, 13);
    EXPECT_EQ(UIEVENT_BUTTONUP, 14);
    backend->mouseMove(hwnd, 50, 50);
    backend->mouseMove(hwnd, 150, 50);
    // The click brings no move of its own. The right probe therefore gets one enter and one move
    // from the step before, then the cursor question, the focus, the press and the release.
    backend->click(hwnd, 150, 60);
    // Each move and each press first asks the control under the pointer for its shape.
    EXPECT_EQ(left->types(),
              (std::vector<int>{UIEVENT_SETCURSOR, UIEVENT_MOUSEENTER, UIEVENT_MOUSEMOVE, UIEVENT_MOUSELEAVE}));
    const std::vector<int> rightTypes = right->types();
    EXPECT_EQ(rightTypes, (std::vector<int>{UIEVENT_SETCURSOR, UIEVENT_MOUSEENTER, UIEVENT_MOUSEMOVE, UIEVENT_SETCURSOR,
                                            UIEVENT_SETFOCUS, UIEVENT_BUTTONDOWN, UIEVENT_BUTTONUP}));
    ASSERT_FALSE(right->events.empty());
    EXPECT_EQ(right->events.back().sender, right);
    EXPECT_EQ(right->events.back().point, (POINT{150, 60}));
    EXPECT_EQ(pm().FindControl(POINT{150, 60}), right);
    // The window is 300 wide, so x = 300 is the first column outside it.
    EXPECT_EQ(pm().FindControl(POINT{300, 60}), nullptr);
}

TEST_F(PaintManagerTest, WheelKeysTextAndContextMenuReachTheirControls) {
    openTwoProbes();
    LogNotifier a(log, "A");
    pm().AddNotifier(&a);
    backend->wheel(hwnd, 50, 50, 1);
    backend->wheel(hwnd, 50, 50, -1);
    std::vector<WPARAM> wheel;
    for (const RecordedEvent& e : left->events)
        if (e.type == UIEVENT_SCROLLWHEEL)
            wheel.push_back(e.wParam);
    // One notch up arrives as a line up and one notch down as a line down, whatever distance the
    // wheel message carried.
    EXPECT_EQ(wheel, (std::vector<WPARAM>{SB_LINEUP, SB_LINEDOWN}));

    // The click gives the right probe the focus, which decides who gets the keys. Its own events
    // are then cleared so that only keyboard input is compared.
    backend->click(hwnd, 150, 50);
    EXPECT_EQ(pm().GetFocus(), right);
    right->events.clear();
    backend->key(hwnd, win::VK_DOWN);
    backend->typeText(hwnd, L"中");
    std::vector<std::pair<int, wchar_t>> keys;
    // Key codes and characters both travel in wParam, so one pair type can hold either.
    for (const RecordedEvent& e : right->events)
        keys.emplace_back(e.type, static_cast<wchar_t>(e.wParam));
    EXPECT_EQ(keys, (std::vector<std::pair<int, wchar_t>>{{UIEVENT_KEYDOWN, wchar_t(win::VK_DOWN)},
                                                          {UIEVENT_KEYUP, wchar_t(win::VK_DOWN)},
                                                          {UIEVENT_CHAR, L'中'}}));

    backend->click(hwnd, 50, 50, win::MouseButton::Right);
    EXPECT_TRUE(log.empty()) << "no context menu in use";
    // The same right click now produces a notification; until a control opts in, nothing is sent.
    left->SetContextMenuUsed(true);
    backend->click(hwnd, 50, 50, win::MouseButton::Right);
    EXPECT_EQ(log, (Log{"A:menu:left"}));
}

// A window object that deletes itself with its window, as dialogs that the program forgets do.
class SelfDeletingWindow : public HostWindow {
public:
    // The flag belongs to the test, because the object cannot be asked about its own end.
    explicit SelfDeletingWindow(bool* deleted) : _deleted(deleted) {}
    ~SelfDeletingWindow() override { *_deleted = true; }

protected:
    // The object must come from new, and nothing may touch it after this call. The test
    // accordingly neither deletes the dialog nor uses it once the window has been destroyed.
    void OnFinalMessage(HWND) override { delete this; }

private:
    bool* _deleted;
};

TEST_F(PaintManagerTest, AWindowMayEndItselfFromAnEventOrANotification) {
    struct Case {
        const char* name;
        bool fromNotification;
    };
    for (const Case c : {Case{"from a press", false}, Case{"from a notification", true}}) {
        bool deleted = false;
        auto* dialog = new SelfDeletingWindow(&deleted);
        auto* button = new ProbeUI(L"ButtonUI", L"closer");
        const HWND dialogHwnd = open(*dialog, button, 100, 50);
        ASSERT_NE(dialogHwnd, nullptr) << c.name;
        Log seen;
        // Destroying the window deletes the dialog, and with it the manager that is delivering
        // this very notification.
        LogNotifier closer(seen, "closer", [&](TNotifyUI&) { win::DestroyWindow(dialogHwnd); });
        LogNotifier after(seen, "after");
        if (c.fromNotification) {
            dialog->manager().AddNotifier(&closer);
            dialog->manager().AddNotifier(&after);
            // SendNotify has to notice on return from the first notifier that its manager is gone,
            // and leave without reading its list again; "after" therefore gets nothing. The
            // notifiers are not removed, as there is no manager left to remove them from.
            dialog->manager().SendNotify(button, L"close");
            EXPECT_EQ(seen, (Log{"closer:close:closer"})) << c.name << ": nothing after the manager went";
        } else {
            button->onEvent = [&](TEventUI& event) {
                if (event.Type == UIEVENT_BUTTONDOWN)
                    win::DestroyWindow(dialogHwnd);
                return event.Type == UIEVENT_BUTTONDOWN;
            };
            backend->click(dialogHwnd, 10, 10);
        }
        // Both ways end the object before the click or SendNotify returns, so no pump is needed.
        EXPECT_TRUE(deleted) << c.name;
        EXPECT_FALSE(win::IsWindow(dialogHwnd)) << c.name;
    }
}

TEST_F(PaintManagerTest, AnEventDelegateMayStopTheControlsOwnHandling) {
    openTwoProbes();
    struct Gate {
        bool open = true;
        int seen = 0;
        bool onEvent(void* param) {
            ++seen;
            // Returning false stops the control's own handling. A closed gate holds back presses
            // only and lets every other event through.
            return open || static_cast<TEventUI*>(param)->Type != UIEVENT_BUTTONDOWN;
        }
    } gate;
    left->OnEvent += MakeDelegate(&gate, &Gate::onEvent);
    gate.open = false;
    backend->click(hwnd, 10, 10);
    EXPECT_EQ(left->count(UIEVENT_BUTTONDOWN), 0);
    // The delegate was asked, so the press was stopped by it and did not simply fail to arrive.
    EXPECT_GT(gate.seen, 0);
    // A delegate made anew from the same object and method equals the one added, which is how it
    // is found for removal.
    left->OnEvent -= MakeDelegate(&gate, &Gate::onEvent);
    backend->click(hwnd, 10, 10);
    // The gate is still closed, so this press gets through only because the delegate is gone. The
    // count is 1, not 2, since the first press never reached the probe.
    EXPECT_EQ(left->count(UIEVENT_BUTTONDOWN), 1);
}

}  // namespace
}  // namespace zth::duilib::test
