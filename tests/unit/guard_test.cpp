// What no failure inside an action may do: reach the host.
#include <gtest/gtest.h>

#include <windows.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../testhost/host_fault_handler.h"
#include "../processor_fault.h"
#include "guard.h"

namespace {

uint8_t Succeeds(const char* const*) { return 1; }

uint8_t Throws(const char* const*) { throw std::runtime_error("cannot open the file"); }

// The volatile store cannot be optimised away, so a null slot really causes an access violation.
uint8_t WritesThroughNull(const char* const* slots)
{
    *const_cast<volatile char*>(slots[0]) = 'x';  // slots[0] is null here
    return 1;
}

// Turns the inner guard's 0 into 1, so a result of 1 proves that the fault was caught inside and
// control came back here.
uint8_t GuardsAFaultInside(const char* const* slots)
{
    return RunGuarded(&WritesThroughNull, slots) == 0 ? 1 : 0;
}

std::vector<std::string> undone;

enum class Faults { Never, WhileBuilt, WhenUndone };

// A change that notes its undoing after a fault.  It can fault while its
// last member is being built, or when it is undone.
class NotedChange : UndoOnFault {
public:
    explicit NotedChange(const char* name, Faults faults = Faults::Never)
        : name_(name), faultsWhenUndone_(FaultsWhenUndone(faults))
    {
        Register();
    }

private:
    static bool FaultsWhenUndone(Faults faults)
    {
        if (faults == Faults::WhileBuilt)
            Fault();
        return faults == Faults::WhenUndone;
    }

    void UndoAfterFault() noexcept override
    {
        undone.push_back(name_);
        if (faultsWhenUndone_)
            Fault();
    }

    const char* name_;
    bool faultsWhenUndone_;
};

const char* const NullSlot[1] = {nullptr};

uint8_t FaultsWithTwoChanges(const char* const*)
{
    NotedChange a("a");
    NotedChange b("b", Faults::WhenUndone);
    Fault();
    return 1;
}

uint8_t FaultsWithOneChange(const char* const*)
{
    NotedChange b("b");
    Fault();
    return 1;
}

// The outer change a is still open when the inner guard catches the fault. Only b may be undone; a
// then ends normally through its destructor.
uint8_t NestsAFaultingGuard(const char* const*)
{
    NotedChange a("a");
    return RunGuarded(&FaultsWithOneChange, NullSlot) == 0 ? 1 : 0;
}

uint8_t FaultsBuildingAChange(const char* const*)
{
    NotedChange a("a");
    NotedChange b("b", Faults::WhileBuilt);
    return 1;
}

// While the HostCallScope is open, a fault is not answered by the guard directly around this
// routine but passes on to the next one out.
uint8_t FaultsInAHostCall(const char* const*)
{
    NotedChange b("b");
    HostCallScope host;
    Fault();
    return 1;
}

// The host, serving a call of ours, calls an entry point of ours that calls
// it back: the nested host call ends, the first goes on.
uint8_t FaultsInAHostCallAfterANestedOne(const char* const*)
{
    NotedChange b("b");
    HostCallScope host;
    { HostCallScope nested; }
    Fault();
    return 1;
}

uint8_t FaultsAfterAHostCall(const char* const*)
{
    NotedChange b("b");
    { HostCallScope host; }
    Fault();
    return 1;
}

// As when an action hands the host a line that runs another action, whose
// host callback faults: the fault passes the inner guard to the host's
// handler around that inner call, all inside the outer action's own host
// call, and the outer action goes on.
uint8_t NestsAFaultInAHostCall(const char* const*)
{
    NotedChange a("a");
    HostCallScope host;
    DWORD fault = 0;
    const bool returned = RunInHostHandler([] { RunGuarded(&FaultsInAHostCall, NullSlot); }, fault);
    return !returned && fault == EXCEPTION_ACCESS_VIOLATION ? 1 : 0;
}

// An exception unwinds the stack, so the change ends through its destructor and nothing is noted.
uint8_t ThrowsWithAChange(const char* const*)
{
    NotedChange a("a");
    throw std::runtime_error("cannot open the file");
}

std::wstring Capitals(std::wstring text)
{
    CharUpperW(&text[0]);
    return text;
}

void (*writeThrough)(int*) = nullptr;

uint8_t FaultsInAnotherImage(const char* const*)
{
    writeThrough(nullptr);
    return 1;
}

}  // namespace

TEST(Guard, FailuresGiveZeroAndTheNextCallWorks)
{
    const char* nullSlot[1] = {nullptr};
    EXCEPTION_REGISTRATION_RECORD* chainBefore = ExceptionChain();
    struct Case {
        const char* what;
        SlotRoutine routine;
        uint8_t result;
    } const cases[] = {
        {"a routine that succeeds", &Succeeds, 1},
        {"a C++ exception", &Throws, 0},
        {"an access violation", &WritesThroughNull, 0},
        {"an access violation again", &WritesThroughNull, 0},
        {"a C++ exception after a fault", &Throws, 0},
        {"a fault caught by a nested guard", &GuardsAFaultInside, 1},
        {"a routine that succeeds afterwards", &Succeeds, 1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RunGuarded(test.routine, nullSlot), test.result) << test.what;
        EXPECT_EQ(ExceptionChain(), chainBefore) << "exception chain left changed by " << test.what;
    }
}

TEST(Guard, OutsideHandlersStillWorkAfterAFault)
{
    const char* nullSlot[1] = {nullptr};
    // Must really fault first, or the next line would prove nothing about the state after a fault.
    ASSERT_EQ(RunGuarded(&WritesThroughNull, nullSlot), 0);
    // Called without a guard, so the exception has to reach the handler that EXPECT_THROW sets up.
    EXPECT_THROW(Throws(nullSlot), std::runtime_error);
}

TEST(Guard, AFaultUndoesTheOpenChangesOfItsOwnGuard)
{
    constexpr int ReachesTheHost = -1;  // passes the guard to the host's handler around it
    struct Case {
        const char* what;
        SlotRoutine routine;
        int result;  // what the guard gives, or ReachesTheHost
        std::vector<std::string> undone;
    } const cases[] = {
        {"newest first, the second although the first faults", &FaultsWithTwoChanges, 0, {"b", "a"}},
        {"a change not yet whole is not undone", &FaultsBuildingAChange, 0, {"a"}},
        {"a nested guard undoes only its own", &NestsAFaultingGuard, 1, {"b"}},
        {"a fault in a host call passes the guard, which undoes its own", &FaultsInAHostCall, ReachesTheHost,
         {"b"}},
        {"a host call goes on after one nested in it", &FaultsInAHostCallAfterANestedOne, ReachesTheHost, {"b"}},
        {"a fault after a host call is ours", &FaultsAfterAHostCall, 0, {"b"}},
        {"a fault in the host call of a nested action passes only the inner guard", &NestsAFaultInAHostCall, 1,
         {"b"}},
        {"a C++ exception runs the destructors instead", &ThrowsWithAChange, 0, {}},
        {"and leaves no change behind for a later fault", &WritesThroughNull, 0, {}},
    };
    EXCEPTION_REGISTRATION_RECORD* chainBefore = ExceptionChain();
    for (const Case& test : cases) {
        undone.clear();
        int result = ReachesTheHost;
        DWORD fault = 0;
        RunInHostHandler([&] { result = RunGuarded(test.routine, NullSlot); }, fault);
        EXPECT_EQ(result, test.result) << test.what;
        EXPECT_EQ(undone, test.undone) << test.what;
        EXPECT_EQ(ExceptionChain(), chainBefore) << "exception chain left changed by " << test.what;
    }
}

// Whose a fault in another image of the process is.  Here the program is the
// test itself, whose code counts as ours; a DLL in its folder or below it
// stands for one of the host's.  (Under Wine the system's DLLs are images in
// C:\windows\system32, so the rule sees them as it would on Windows.)
TEST(Guard, AFaultInAnotherImageIsTheHostsOnlyInTheProgramsFolder)
{
    wchar_t program[MAX_PATH];
    const std::wstring programPath(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
    const std::wstring folder = programPath.substr(0, programPath.rfind(L'\\'));  // no final backslash
    const std::wstring fixture = folder + L"\\faulting_image.dll";
    const std::wstring unique = std::to_wstring(GetCurrentProcessId());
    const std::wstring below = folder + L"\\below-" + unique;
    const std::wstring sibling = folder + L"-" + unique;  // its name starts as the program's folder's does
    const std::wstring deep = below + L"\\" + std::wstring(MAX_PATH - below.size(), L'd');
    wchar_t temp[MAX_PATH];
    const std::wstring tempFolder(temp, GetTempPathW(MAX_PATH, temp));  // with a final backslash
    constexpr int ReachesTheHost = -1;
    struct Case {
        const char* where;
        std::wstring path;
        int result;
    } const cases[] = {
        {"beside the program", fixture, ReachesTheHost},
        {"below the program's folder", below + L"\\below.dll", ReachesTheHost},
        {"below the program's folder, named in capitals", Capitals(below) + L"\\CAPITALS.DLL",
         ReachesTheHost},
        // Cut short to the room, its path would lie in the folder.
        {"below the program's folder, on a path too long to read", deep + L"\\deep.dll", 0},
        {"in a folder whose name begins with the program folder's", sibling + L"\\sibling.dll", 0},
        {"in the temporary folder", tempFolder + L"elsewhere-" + unique + L".dll", 0},
    };
    const std::wstring folders[] = {below, deep, sibling};
    for (const std::wstring& made : folders)
        CreateDirectoryW(made.c_str(), nullptr);
    for (const Case& c : cases) {
        if (c.path != fixture) {
            ASSERT_TRUE(CopyFileW(fixture.c_str(), c.path.c_str(), FALSE)) << c.where;
        }
        HMODULE image = LoadLibraryW(c.path.c_str());
        ASSERT_NE(image, nullptr) << c.where;
        writeThrough =
            reinterpret_cast<void (*)(int*)>(reinterpret_cast<void*>(GetProcAddress(image, "WriteThrough")));
        ASSERT_NE(writeThrough, nullptr) << c.where;
        int result = ReachesTheHost;
        DWORD fault = 0;
        RunInHostHandler([&] { result = RunGuarded(&FaultsInAnotherImage, NullSlot); }, fault);
        EXPECT_EQ(result, c.result) << c.where;
        EXPECT_EQ(fault, c.result == ReachesTheHost ? DWORD{EXCEPTION_ACCESS_VIOLATION} : 0u) << c.where;
        FreeLibrary(image);
        if (c.path != fixture)
            DeleteFileW(c.path.c_str());
    }
    for (auto made = std::rbegin(folders); made != std::rend(folders); ++made)
        RemoveDirectoryW(made->c_str());
}
