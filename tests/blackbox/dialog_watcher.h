// Answers the system dialog that an action opens, from a thread of its own,
// as a user would: finds the dialog, fills or sets its controls, presses a
// button.  It gives up after a few seconds, and a dialog still open then is
// cancelled, so that no test waits for ever.
#ifndef DIALOG_WATCHER_H
#define DIALOG_WATCHER_H

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class DialogWatcher {
public:
    using Answer = std::function<void(HWND dialog)>;

    // Watches for a visible top-level "#32770" window of this process whose
    // title is `title` (any title when empty).
    DialogWatcher(std::string title, Answer answer, DWORD timeoutMs = 5000)
        : title_(std::move(title)), answer_(std::move(answer)), timeoutMs_(timeoutMs),
          thread_([this] { Watch(); })
    {
    }
    ~DialogWatcher() { thread_.join(); }
    DialogWatcher(const DialogWatcher&) = delete;
    DialogWatcher& operator=(const DialogWatcher&) = delete;

    // Valid once the action has returned.
    bool Found() const { return found_; }
    bool ClosedByForce() const { return forced_; }

    // The first visible window of the class among the dialog's descendants.
    static HWND FindChild(HWND dialog, const char* windowClass)
    {
        ChildSearch search = {windowClass, nullptr};
        EnumChildWindows(dialog, TakeChild, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    static void SetFileNameBox(HWND dialog, const std::string& text)
    {
        SendMessageA(FindChild(dialog, "Edit"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    static void Press(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static void PressOk(HWND dialog) { Press(dialog, IDOK); }
    static void PressCancel(HWND dialog) { Press(dialog, IDCANCEL); }

    static std::string TextOf(HWND window)
    {
        char text[512] = "";
        GetWindowTextA(window, text, sizeof text);
        return text;
    }

    // Answers that press one button, after filling the file name box.
    static Answer Ok() { return PressOk; }
    static Answer Cancel() { return PressCancel; }
    static Answer OkWithFileName(std::string name)
    {
        return [name](HWND dialog) {
            SetFileNameBox(dialog, name);
            PressOk(dialog);
        };
    }

private:
    struct ChildSearch {
        const char* windowClass;
        HWND found;
    };

    static BOOL CALLBACK TakeChild(HWND child, LPARAM context)
    {
        auto* search = reinterpret_cast<ChildSearch*>(context);
        char name[64] = "";
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, search->windowClass) == 0 && IsWindowVisible(child)) {
            search->found = child;
            return FALSE;
        }
        return TRUE;
    }

    struct Match {
        const std::string* title;
        HWND found;
    };

    static BOOL CALLBACK TakeDialog(HWND window, LPARAM context)
    {
        auto* match = reinterpret_cast<Match*>(context);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        char name[16] = "";
        GetClassNameA(window, name, sizeof name);
        if (process != GetCurrentProcessId() || std::string(name) != "#32770" || !IsWindowVisible(window))
            return TRUE;
        if (match->title->empty() || TextOf(window) == *match->title) {
            match->found = window;
            return FALSE;
        }
        return TRUE;
    }

    HWND FindDialog(const std::string& title) const
    {
        Match match = {&title, nullptr};
        EnumWindows(TakeDialog, reinterpret_cast<LPARAM>(&match));
        return match.found;
    }

    // Waits until the predicate holds or the time is up.
    template <typename Predicate>
    static bool WaitFor(DWORD timeoutMs, Predicate holds)
    {
        const DWORD start = GetTickCount();
        while (!holds()) {
            if (GetTickCount() - start > timeoutMs)
                return false;
            Sleep(20);
        }
        return true;
    }

    // Cancels whatever dialog of this process is still open.
    void CancelAnyDialog()
    {
        static const std::string anyTitle;
        WaitFor(2000, [this] {
            HWND open = FindDialog(anyTitle);
            if (!open)
                return true;
            forced_ = true;
            PressCancel(open);
            PostMessageA(open, WM_CLOSE, 0, 0);
            Sleep(200);
            return false;
        });
    }

    void Watch()
    {
        HWND dialog = nullptr;
        if (WaitFor(timeoutMs_, [&] { return (dialog = FindDialog(title_)) != nullptr; })) {
            found_ = true;
            Sleep(300);  // lets the dialog finish its own start
            answer_(dialog);
            if (!WaitFor(3000, [dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }))
                forced_ = true;
        }
        CancelAnyDialog();
    }

    std::string title_;
    Answer answer_;
    DWORD timeoutMs_;
    std::atomic<bool> found_{false};
    std::atomic<bool> forced_{false};
    std::thread thread_;
};

#endif
