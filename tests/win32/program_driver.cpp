// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_driver.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <queue>
#include <stdexcept>

#include "calc/extra_windows.h"
#include "calc/forms.h"
#include "shell/switch_table.h"

namespace stockcalc::win32test {
namespace {

// LayoutOf builds forms only to read their layouts. This prompter discards any message they raise,
// so no box opens in the driver's own process.
struct SilentPrompter final : Prompter {
  void ShowMessage(std::string_view /*text*/) override {}
};

// Every failure becomes a runtime_error. Tests report it, and the gallery driver prints it and
// exits with status 1.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::wstring ClassOf(HWND window) {
  wchar_t name[64]{};
  GetClassNameW(window, name, 64);
  return name;
}

// Class names are compared without regard to case, as Windows itself treats them.
bool SameClass(HWND window, std::wstring_view name) { return lstrcmpiW(ClassOf(window).c_str(), name.data()) == 0; }

DWORD PidOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

// All windows are gathered before any filtering, because the enumeration callback must be
// captureless to convert to WNDENUMPROC, while `keep` may capture.
template <class Keep>
std::vector<HWND> TopLevelWindows(Keep keep) {
  std::vector<HWND> all;
  EnumWindows(
      [](HWND window, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> kept;
  std::copy_if(all.begin(), all.end(), std::back_inserter(kept), keep);
  return kept;
}

// EnumChildWindows visits descendants at every depth, not only direct children.
std::vector<HWND> Children(HWND window) {
  std::vector<HWND> all;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

// The window rectangle is mapped from screen into the parent's client coordinates. This gives the
// position and outer size as the parent placed the control, in the terms the layout table uses.
RECT ClientRectOf(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The three edit kinds differ only in style bits, which FindControl checks after matching the
// class.
std::wstring_view ClassFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return L"Static";
    case ControlKind::TextBox:
    case ControlKind::ResultBox:
    case ControlKind::ResultLines: return L"Edit";
    case ControlKind::DropDown: return L"ComboBox";
    case ControlKind::Button: return L"Button";
  }
  return L"";
}

// Used only in failure messages, to say what actually stands at a place or carries an id.
std::string Describe(HWND child) {
  const RECT r = ClientRectOf(child);
  return Narrow(ClassOf(child)) + " id " + std::to_string(GetDlgCtrlID(child)) + " at (" + std::to_string(r.left) +
         "," + std::to_string(r.top) + ") " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

// A Unix path is reached through wine's Z: drive.
std::wstring ProgramPath() {
  // Called without a buffer, this returns the length including the terminator; 0 means the
  // variable is unset.
  const DWORD length = GetEnvironmentVariableW(L"STOCKCALC_EXE", nullptr, 0);
  if (length == 0) Fail("STOCKCALC_EXE names no program: set it to stockcalc.exe's path");
  std::wstring path(length, L'\0');
  // The second call returns the characters copied without the terminator, so resize drops the
  // trailing null. For example, "/opt/sc.exe" becomes "Z:\opt\sc.exe".
  path.resize(GetEnvironmentVariableW(L"STOCKCALC_EXE", path.data(), length));
  if (!path.empty() && path.front() == L'/') {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    path.insert(0, L"Z:");
  }
  return path;
}

// This process's environment with APPDATA set to `appdata`.
std::wstring EnvironmentWith(const std::wstring& appdata) {
  // The block is a run of null-ended NAME=value strings closed by one more null. Any APPDATA
  // entry, in any case, is dropped so that the child sees only the one given.
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
    if (_wcsnicmp(entry, L"APPDATA=", 8) == 0) continue;
    block.append(entry).push_back(L'\0');
  }
  FreeEnvironmentStringsW(strings);
  block.append(L"APPDATA=" + appdata).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

// The name combines the process id with a call counter, so each Program in a run gets its own
// folder. A leftover of the same name is removed first.
std::wstring NewSettingsFolder() {
  static int count = 0;
  wchar_t temp[MAX_PATH + 1]{};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring folder = std::wstring(temp) + L"stockcalc-driver-" + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(++count);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

// The first call measures and the second converts. Empty input returns early, since the API fails
// on a length of zero.
std::wstring Widen(std::string_view text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr, nullptr);
  return narrow;
}

// The message is sent and waited for, so the command has been handled when this returns; it fails
// after kAnswerMs.
void Command(HWND window, int command) {
  DWORD_PTR ignored = 0;
  if (SendMessageTimeoutW(window, WM_COMMAND, command, 0, SMTO_NORMAL, kAnswerMs, &ignored) == 0)
    Fail("WM_COMMAND " + std::to_string(command) + " went unanswered");
}

// The sequence is Ctrl down, key down, key up, Ctrl up, each with its scan code for programs that
// read scan codes. The result is false if fewer than all four events were injected.
bool TypeCtrl(WORD key) {
  INPUT inputs[4]{};
  const WORD keys[4] = {VK_CONTROL, key, key, VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i];
    inputs[i].ki.wScan = static_cast<WORD>(MapVirtualKeyW(keys[i], MAPVK_VK_TO_VSC));
    inputs[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  return SendInput(4, inputs, sizeof(INPUT)) == 4;
}

// SetForegroundWindow may be refused, so success is judged by polling the actual foreground
// window.
bool BringForward(HWND window) {
  SetForegroundWindow(window);
  return Program::WaitFor([window] { return GetForegroundWindow() == window; }, kAnswerMs);
}

// A try whose raise or input fails moves straight to the next. Each try that did type waits up to
// 5 s for `done`.
bool TypeCtrlInto(HWND window, WORD key, const std::function<bool()>& done) {
  constexpr DWORD kTryMs = 5000;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!BringForward(window) || !TypeCtrl(key)) continue;
    if (Program::WaitFor(done, kTryMs)) return true;
  }
  return false;
}

// Extra windows carry their own layout. Numbered forms are created once, on the first call, and
// kept for the life of the process.
const WindowLayout& LayoutOf(int form) {
  if (const ExtraWindow* extra = FindExtraWindow(form)) return *extra->layout;
  static SilentPrompter prompter;
  static const auto forms = [] {
    std::vector<std::unique_ptr<Form>> all;
    for (int n = 1; n <= kFormCount; ++n) all.push_back(CreateForm(n, prompter));
    return all;
  }();
  // This range check comes after the extra-window lookup, so extra numbers outside 1..kFormCount
  // still resolve.
  if (form < 1 || form > kFormCount) Fail("no window Form" + std::to_string(form));
  return forms[static_cast<std::size_t>(form - 1)]->Layout();
}

// The row is also the control's identity: FindControl expects its child id to be 100 plus this
// index.
std::size_t RowOf(int form, std::string_view name) {
  const auto& controls = LayoutOf(form).controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == name) return i;
  }
  Fail("Form" + std::to_string(form) + " has no control " + std::string(name));
}

// The new folder belongs to this Program and is deleted when it ends.
Program::Program(const std::vector<std::wstring>& arguments)
    : settings_folder_(NewSettingsFolder()), owns_settings_folder_(true) {
  Launch(arguments);
}

// This reuses the earlier run's folder so that the new run sees what that run saved; ending this
// Program leaves the folder in place.
Program::Program(const std::vector<std::wstring>& arguments, const Program& earlier)
    : settings_folder_(earlier.settings_folder_), owns_settings_folder_(false) {
  Launch(arguments);
}

void Program::Launch(const std::vector<std::wstring>& arguments) {
  const std::wstring path = ProgramPath();
  // The path is quoted; arguments follow as they are, separated by single spaces.
  std::wstring command_line = L"\"" + path + L"\"";
  for (const std::wstring& argument : arguments) command_line += L" " + argument;
  std::wstring environment = EnvironmentWith(settings_folder_);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // The process starts suspended so it can join the job before running any code. The environment
  // block is UTF-16, hence CREATE_UNICODE_ENVIRONMENT.
  if (CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                     CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED, environment.data(), nullptr, &startup,
                     &process_) == FALSE) {
    Fail("cannot start " + Narrow(path) + ": error " + std::to_string(GetLastError()));
  }
  // In a job that ends it when this process ends, even by a crash.
  job_ = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  // If no job could be made, the program still runs, just without being tied to this process's
  // end.
  if (job_ != nullptr) {
    SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
    AssignProcessToJobObject(job_, process_.hProcess);
  }
  ResumeThread(process_.hThread);
  WaitForInputIdle(process_.hProcess, kStartMs);
  // A window counts only once it is visible, so a program that creates its window but never shows
  // it fails here.
  if (!WaitFor([this] { return !Windows(true).empty(); }, kStartMs)) {
    // The process is ended before failing, so no instance is left running behind the exception.
    End();
    Fail("the program showed no window within " + std::to_string(kStartMs / 1000) + " s");
  }
}

Program::~Program() { End(); }

// This can be called again: process_ is cleared at the end, so a later call returns at once. A
// still-running process is killed with exit code 1.
void Program::End() {
  if (process_.hProcess == nullptr) return;
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kAnswerMs);
  }
  if (click_.joinable()) click_.join();  // its SendMessage returns once the process is gone
  CloseHandle(click_done_);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  if (job_ != nullptr) CloseHandle(job_);
  // Clearing the handles makes the destructor's call a no-op after an explicit End.
  process_ = {};
  // A borrowed folder still belongs to the earlier Program and is left alone.
  if (!owns_settings_folder_) return;
  std::error_code ignored;
  std::filesystem::remove_all(settings_folder_, ignored);
}

// Only the program's StockCalcWindow windows count; hidden ones are included unless visible_only
// is set.
std::vector<HWND> Program::Windows(bool visible_only) const {
  return TopLevelWindows([this, visible_only](HWND window) {
    return PidOf(window) == process_.dwProcessId && SameClass(window, L"StockCalcWindow") &&
           (!visible_only || IsWindowVisible(window) != FALSE);
  });
}

// Forms are told apart by caption alone. Two windows with the same caption is an error rather than
// a guess.
HWND Program::FindForm(int form) const {
  const std::string caption(LayoutOf(form).caption);
  HWND found = nullptr;
  for (HWND window : Windows()) {
    if (Text(window) != caption) continue;
    if (found != nullptr) Fail("two windows have Form" + std::to_string(form) + "'s caption " + caption);
    found = window;
  }
  return found;
}

// Handles are cached per form and looked up again once the cached handle no longer names a window.
HWND Program::Window(int form) const {
  HWND& known = windows_[form];
  if (known != nullptr && IsWindow(known) != FALSE) return known;
  HWND window = FindForm(form);
  if (window == nullptr) Fail("no window with Form" + std::to_string(form) + "'s caption");
  known = window;
  return window;
}

// Returns 0 when no window or several windows show, or when the one shown has a caption no layout
// holds.
int Program::ShownForm() const {
  const std::vector<HWND> shown = Windows(true);
  return shown.size() == 1 ? FormOf(shown.front()) : 0;
}

// Numbered forms are searched before extra windows, so a caption shared by both resolves to the
// numbered form.
int Program::FormOf(HWND window) const {
  const std::string caption = Text(window);
  for (int form = 1; form <= kFormCount; ++form) {
    if (LayoutOf(form).caption == caption) return form;
  }
  for (const ExtraWindow& extra : ExtraWindows()) {
    if (extra.layout->caption == caption) return extra.number;
  }
  return 0;
}

// Cached per form and name, and found again once the window has gone.
HWND Program::Control(int form, std::string_view name) const {
  HWND& known = controls_[{form, std::string(name)}];
  if (known == nullptr || IsWindow(known) == FALSE) known = FindControl(form, name);
  return known;
}

// A control must satisfy both the table's place and its id. For row 2, the child with id 102 must
// also be of the kind's class at the layout's position.
HWND Program::FindControl(int form, std::string_view name) const {
  const std::size_t row = RowOf(form, name);
  const ControlLayout& table = LayoutOf(form).controls[row];
  const int id = 100 + static_cast<int>(row);
  const std::wstring_view wanted_class = ClassFor(table.kind);
  const std::string where = "Form" + std::to_string(form) + " " + std::string(name) + " (" +
                            Narrow(wanted_class) + " at (" + std::to_string(table.geometry.left) + "," +
                            std::to_string(table.geometry.top) + "), id " + std::to_string(id) + ")";
  HWND window = Window(form);
  std::vector<HWND> there;
  HWND with_id = nullptr;
  for (HWND child : Children(window)) {
    // If several children carry the id, the last one enumerated is kept.
    if (GetDlgCtrlID(child) == id) with_id = child;
    if (!SameClass(child, wanted_class)) continue;
    const RECT r = ClientRectOf(child);
    // Labels are matched by position alone; every other kind must also have the layout's width and
    // height.
    const bool placed = r.left == table.geometry.left && r.top == table.geometry.top &&
                        (table.kind == ControlKind::Label ||
                         (r.right - r.left == table.geometry.width && r.bottom - r.top == table.geometry.height));
    if (placed) there.push_back(child);
  }
  const auto match = std::find(there.begin(), there.end(), with_id);
  // This fails both when nothing has the id and when the child with the id stands elsewhere or has
  // a different class.
  if (with_id == nullptr || match == there.end()) {
    std::string seen = where + ": ";
    seen += there.empty() ? "nothing of that class stands there" : "there stands " + Describe(there.front());
    if (with_id != nullptr) seen += "; its id has " + Describe(with_id);
    Fail(seen);
  }
  const LONG_PTR style = GetWindowLongPtrW(with_id, GWL_STYLE);
  const bool read_only = (style & ES_READONLY) != 0;
  if (table.kind == ControlKind::TextBox && read_only) Fail(where + ": a text box is read-only");
  if (table.kind == ControlKind::ResultBox && !read_only) Fail(where + ": a result box is not read-only");
  if (table.kind == ControlKind::ResultLines && (!read_only || (style & ES_MULTILINE) == 0))
    Fail(where + ": a box of lines is not read-only and multi-line");
  // The low two bits of a combo box style hold its type: 1 simple, 2 drop-down, 3 drop-down list.
  if (table.kind == ControlKind::DropDown && (style & 3) != CBS_DROPDOWNLIST)
    Fail(where + ": a drop-down is not a drop-down list");
  return with_id;
}

void Program::SetText(HWND control, std::string_view text) const {
  const std::wstring wide = Widen(text);
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL, kAnswerMs,
                          &result) == 0) {
    Fail("WM_SETTEXT went unanswered");
  }
}

// The buffer has room for one more character than the length, for the terminator WM_GETTEXT
// writes.
std::string Program::Text(HWND control) const {
  DWORD_PTR length = 0;
  if (SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, kAnswerMs, &length) == 0) {
    Fail("WM_GETTEXTLENGTH went unanswered");
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                          kAnswerMs, &copied) == 0) {
    Fail("WM_GETTEXT went unanswered");
  }
  // The text is cut to the smaller of copied and measured, in case it changed between the two
  // messages. It never keeps the terminator.
  text.resize(std::min<std::size_t>(copied, length));
  return Narrow(text);
}

// This is the outer window's corner on the screen, frame included.
POINT Program::ScreenTopLeft(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top};
}

// Boxes are set in the order `typed` lists them, through the cached controls.
void Program::Type(int form, const Texts& typed) const {
  for (const auto& [name, text] : typed) SetText(Control(form, name), text);
}

// The layout index is used as the combo index, which holds because the combo lists the layout's
// entries in order.
void Program::Choose(int form, std::string_view drop_down, std::string_view entry) const {
  const std::size_t row = RowOf(form, drop_down);
  const auto& entries = LayoutOf(form).controls[row].entries;
  const auto found = std::find(entries.begin(), entries.end(), entry);
  if (found == entries.end())
    Fail("Form" + std::to_string(form) + " " + std::string(drop_down) + " has no entry " +
         std::string(entry));
  HWND combo = Control(form, drop_down);
  DWORD_PTR ignored = 0;
  // CB_SETCURSEL does not notify the parent. CBN_SELCHANGE is therefore sent to the parent by
  // hand, so the program reacts as it would to a user's choice.
  if (SendMessageTimeoutW(combo, CB_SETCURSEL, static_cast<WPARAM>(found - entries.begin()), 0, SMTO_NORMAL,
                          kAnswerMs, &ignored) == 0 ||
      SendMessageTimeoutW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(combo), SMTO_NORMAL, kAnswerMs, &ignored) == 0) {
    Fail("choosing an entry went unanswered");
  }
}

// Returns an empty string when nothing is selected or the selection query is not answered.
std::string Program::ChosenEntry(HWND combo) const {
  DWORD_PTR index = 0;
  DWORD_PTR length = 0;
  if (SendMessageTimeoutW(combo, CB_GETCURSEL, 0, 0, SMTO_NORMAL, kAnswerMs, &index) == 0 ||
      static_cast<LRESULT>(index) == CB_ERR)
    return {};
  // CB_GETLBTEXTLEN excludes the terminator, so the buffer below adds one.
  if (SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, index, 0, SMTO_NORMAL, kAnswerMs, &length) == 0 ||
      static_cast<LRESULT>(length) == CB_ERR)
    Fail("CB_GETLBTEXTLEN went unanswered");
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (SendMessageTimeoutW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                          kAnswerMs, &copied) == 0)
    Fail("CB_GETLBTEXT went unanswered");
  text.resize(std::min<std::size_t>(copied, length));
  return Narrow(text);
}

// Only one click can be pending at a time: a thread still blocked on an open box has to be
// dismissed first.
HWND Program::Click(HWND button) {
  if (!ClickDone(0)) Fail("a click is still waiting for its message box to close");
  if (click_.joinable()) click_.join();
  HWND owner = GetAncestor(button, GA_ROOT);
  // The event is reset before the thread starts, so a set left over from the previous click cannot
  // be read as this one.
  ResetEvent(click_done_);
  // Sent from a thread of its own: SendMessage returns only once the
  // program has handled the click, which for a click that opens a modal
  // box is once the box has closed. Meanwhile this thread watches for it.
  click_ = std::thread([this, button] {
    DWORD_PTR ignored = 0;
    // The send's timeout is six times the wait below, so it outlasts the search for a box and the
    // time that box stays open for dismissal.
    SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 6 * kAnswerMs, &ignored);
    SetEvent(click_done_);
  });
  HWND box = nullptr;
  const ULONGLONG end = GetTickCount64() + kAnswerMs;
  // The loop polls about every 2 ms, because ClickDone(2) waits that long. It stops when the click
  // finishes, a box appears, or kAnswerMs passes.
  while (!ClickDone(2) && (box = FindMessageBox(owner)) == nullptr && GetTickCount64() < end) {
  }
  // A finished click returns nullptr with its thread joined, even if a box was spotted while it
  // finished.
  if (ClickDone(0)) {
    click_.join();
    return nullptr;
  }
  if (box == nullptr) Fail("a click neither finished nor opened a message box over its window");
  // Sync makes sure the box's thread has answered before its contents are read.
  Sync(box);
  return box;
}

void Program::FinishClick(DWORD timeout_ms) {
  if (!ClickDone(timeout_ms)) Fail("the click did not finish");
  if (click_.joinable()) click_.join();
}

// #32770 is the dialog class message boxes use. Only visible boxes owned by `owner` count, and the
// first one found is returned.
HWND Program::FindMessageBox(HWND owner) const {
  const std::vector<HWND> boxes = TopLevelWindows([this, owner](HWND window) {
    return PidOf(window) == process_.dwProcessId && SameClass(window, L"#32770") &&
           GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window) != FALSE;
  });
  return boxes.empty() ? nullptr : boxes.front();
}

// Icon, bitmap and metafile statics only mark the icon. Every other static adds a text, and each
// button adds its id and caption.
MessageBoxSeen Program::ReadMessageBox(HWND box) const {
  MessageBoxSeen seen;
  seen.caption = Text(box);
  for (HWND child : Children(box)) {
    if (SameClass(child, L"Static")) {
      const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
      const LONG_PTR type = style & SS_TYPEMASK;
      if (type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE) {
        seen.icon = true;
      } else {
        seen.texts.push_back(Text(child));
      }
    } else if (SameClass(child, L"Button")) {
      seen.buttons.emplace_back(GetDlgCtrlID(child), Text(child));
    }
  }
  return seen;
}

// The lParam holds a repeat count of 1 and the scan code in bits 16 to 23. The key-up sets bits 30
// and 31, marking the key as previously down and being released.
void Program::PostKey(HWND control, WPARAM key) const {
  const auto scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
  PostMessageW(control, WM_KEYDOWN, key, 1 | (scan << 16));
  PostMessageW(control, WM_KEYUP, key, 1 | (scan << 16) | (LPARAM{3} << 30));
}

// After dismissing, this waits for the box to be destroyed and then for the click thread that
// opened it.
void Program::Dismiss(HWND box, enum Dismiss how) {
  if (how == Dismiss::ClickOk) {
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  } else {
    // Keys go where the keyboard focus is, as a user's keys would.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    // GetGUIThreadInfo of the box's thread names its focused control, which is where the key goes.
    GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info);
    PostKey(info.hwndFocus != nullptr ? info.hwndFocus : box, how == Dismiss::Enter ? VK_RETURN : VK_ESCAPE);
  }
  if (!WaitFor([box] { return IsWindow(box) == FALSE; }, kAnswerMs)) Fail("the message box did not close");
  FinishClick(kAnswerMs);
}

// came_by records the switch that first reached each form, with nothing for the start, and the
// search stops once `form` is reached. With switches 1→3 and 3→5, going from 1 to 5 rebuilds the
// path [1→3, 3→5] and returns 2; it returns 0 when already there.
int Program::GoTo(int form) {
  const int start = ShownForm();
  if (start == 0) Fail("not exactly one calculator window shows");
  // The shortest path through the switch buttons, breadth first.
  std::map<int, const SwitchButton*> came_by{{start, nullptr}};
  std::queue<int> next;
  next.push(start);
  while (!next.empty() && came_by.count(form) == 0) {
    const int at = next.front();
    next.pop();
    for (const SwitchButton& entry : SwitchTable()) {
      if (entry.from == at && came_by.emplace(entry.to, &entry).second) next.push(entry.to);
    }
  }
  if (came_by.count(form) == 0) Fail("no switch leads to Form" + std::to_string(form));
  std::vector<const SwitchButton*> path;
  for (int at = form; came_by[at] != nullptr; at = came_by[at]->from) path.insert(path.begin(), came_by[at]);
  for (const SwitchButton* step : path) {
    const std::string what = "Form" + std::to_string(step->from) + " " + std::string(step->button);
    // Each step must neither open a box nor show any form but the switch's target.
    if (Click(step->from, step->button) != nullptr) Fail(what + " opened a message box");
    if (ShownForm() != step->to) {
      Fail(what + " showed Form" + std::to_string(ShownForm()) + " (0: not exactly one), not Form" +
           std::to_string(step->to));
    }
  }
  return static_cast<int>(path.size());
}

// Returns nullopt while the process still runs after timeout_ms; otherwise the process's exit
// code.
std::optional<DWORD> Program::CloseAndWait(HWND window, DWORD timeout_ms) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, timeout_ms) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

// WM_NULL does nothing, so an answer within kAnswerMs only shows that the window's thread is
// taking messages again.
void Program::Sync(HWND window) const {
  DWORD_PTR ignored = 0;
  if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &ignored) == 0) {
    Fail("the program did not answer within " + std::to_string(kAnswerMs / 1000) + " s");
  }
}

}  // namespace stockcalc::win32test
