// bvIsHostAlive: real echo requests to the loopback address only.  Names that
// must not resolve, and the outcomes a loopback echo never gives, come from
// fakes put in place of the module's imports, so no packet leaves the machine.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "import_patch.h"
#include "system_message.h"
#include "test_host.h"

namespace {

// Runs the bvIsHostAlive action through a TestHost and checks its return value, the variables it
// writes and the system calls it makes. Ping hands over a host text, a time-out and the variable
// name Result; a test that needs a special outcome first creates ImportPatch objects, which hold
// until the test ends. The fakes take their answers from namespace-level variables and log into
// others. SetUp resets the logs and fakeAddress but not the IcmpSendEcho answers, so a test that
// patches that function sets those it relies on before calling Ping.
const char* const SocketsDll = "WSOCK32.dll";
const char* const IpHelperDll = "IPHLPAPI.DLL";
const char* const Invalid = "Invalid \"bvIsHostAlive\" action arguments";

// Everything the fakes saw, in call order.
std::vector<std::string> calls;
// Kept apart from calls, so a test can compare the looked-up names exactly, with no other entries
// between them.
std::vector<std::string> resolvedNames;

// An IPv4 address in network byte order.
IPAddr Address(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t bytes[4] = {a, b, c, d};
    IPAddr address;
    std::memcpy(&address, bytes, sizeof address);
    return address;
}
const IPAddr Loopback = Address(127, 0, 0, 1);
// All bits set, the same value as INADDR_NONE, so this address cannot be told from a failed
// conversion.
const IPAddr NoAddress = Address(255, 255, 255, 255);

// gethostbyname: no entry, or one entry with the address fakeAddress.
const IPAddr* fakeAddress = nullptr;
hostent* WSAAPI FakeGetHostByName(const char* name)
{
    // Logged before the branch, so lookups that fail are recorded too.
    resolvedNames.push_back(name);
    if (!fakeAddress)
        return nullptr;
    // Static because the caller reads the entry through the returned pointer after this function
    // has ended, and does not free it.
    static in_addr address;
    static char* list[2];
    static hostent entry;
    address.s_addr = *fakeAddress;
    // list[1] stays null from static initialisation and ends the list, so the entry has exactly
    // one address.
    list[0] = reinterpret_cast<char*>(&address);
    entry = hostent{};
    entry.h_addrtype = AF_INET;
    entry.h_length = 4;
    entry.h_addr_list = list;
    return &entry;
}

// WSAStartup returns its error code directly, so a non-zero result is enough to signal failure;
// the WSADATA is left untouched.
int WSAAPI FailingStartup(WORD, LPWSADATA) { return WSASYSNOTREADY; }

int WSAAPI RecordingCleanup()
{
    calls.push_back("WSACleanup");
    return 0;
}

// IcmpCreateFile signals failure with INVALID_HANDLE_VALUE, not with null.
HANDLE WINAPI FailingIcmpCreateFile() { return INVALID_HANDLE_VALUE; }

WINBOOL WINAPI RecordingIcmpCloseHandle(HANDLE)
{
    calls.push_back("IcmpCloseHandle");
    return TRUE;
}

// IcmpSendEcho: records the request and answers as told.
struct EchoRequest {
    IPAddr address = 0;
    std::string payload;
    // A copy, since the caller's structure need not outlive the call; hasOptions tells a null
    // pointer from a structure full of zeros.
    IP_OPTION_INFORMATION options{};
    bool hasOptions = false;
    DWORD replySize = 0, timeout = 0;
};
EchoRequest seen;
DWORD fakeReplies = 0;     // the echo call's answer
DWORD fakeLastError = 0;   // left as the last error when no reply is stored
ULONG fakeStatus = 0, fakeRoundTrip = 0;

DWORD WINAPI FakeIcmpSendEcho(HANDLE, IPAddr address, LPVOID data, WORD size,
                              PIP_OPTION_INFORMATION options, LPVOID reply, DWORD replySize,
                              DWORD timeout)
{
    calls.push_back("IcmpSendEcho");
    seen.address = address;
    // The explicit size copies the payload whole, without relying on a terminating zero.
    seen.payload.assign(static_cast<const char*>(data), size);
    seen.hasOptions = options != nullptr;
    if (options)
        seen.options = *options;
    seen.replySize = replySize;
    seen.timeout = timeout;
    if (fakeReplies == 0) {
        // The caller learns the reason from the last error, and the reply buffer is left
        // unwritten.
        SetLastError(fakeLastError);
        return 0;
    }
    // The buffer belongs to the caller; only these three fields of the first reply are filled in.
    auto* first = static_cast<ICMP_ECHO_REPLY*>(reply);
    first->Address = address;
    first->Status = fakeStatus;
    first->RoundTripTime = fakeRoundTrip;
    return fakeReplies;
}

// The minus sign is not among the accepted characters, so "-1" fails here just as "old" and
// "False" do.
bool IsSmallDecimal(const std::string& text)
{
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

class IsHostAlive : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        resolvedNames.clear();
        fakeAddress = nullptr;
        seen = EchoRequest{};
        // A marker value: a test that still finds "old" knows the action left the variable alone.
        host.SetVar("Result", "old");
    }

    uint32_t Ping(const std::string& hostText, const std::string& timeout = "1000")
    {
        // Drops the records of an earlier Ping in the same test, so ExpectCaught compares the
        // writes of the latest run alone.
        host.ClearRecords();
        return host.Run("bvIsHostAlive", {hostText, timeout, "Result"});
    }

    // The message, then "False": the only two writes of a caught error.
    void ExpectCaught(const std::string& message)
    {
        using Write = std::pair<std::string, std::string>;
        // Compares the whole list, so an additional write or the reverse order fails as well.
        EXPECT_EQ(host.SetCalls(), (std::vector<Write>{{"LastError", message}, {"Result", "False"}}));
    }

    TestHost host;
};

TEST_F(IsHostAlive, LoopbackAnswersWithItsRoundTripTime)
{
    for (const char* loopback : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(loopback);
        // Set again in each round, or the second host could pass on the first one's result.
        host.SetVar("Result", "old");
        EXPECT_EQ(Ping(loopback), 1u);
        EXPECT_TRUE(IsSmallDecimal(host.Var("Result"))) << host.Var("Result");
        EXPECT_FALSE(host.HasVar("LastError"));
    }
}

TEST_F(IsHostAlive, TimeOutFollowsTheWholeNumberRule)
{
    // $3E8 and 0x3e8 are both 3*256 + 14*16 + 8 = 1000, so all four texts ask for the same
    // time-out.
    for (const char* accepted : {" 1000", "+1000", "$3E8", "0x3e8"}) {
        host.SetVar("Result", "old");
        EXPECT_EQ(Ping("127.0.0.1", accepted), 1u) << accepted;
        EXPECT_TRUE(IsSmallDecimal(host.Var("Result"))) << accepted;
    }
    EXPECT_FALSE(host.HasVar("LastError"));
    // a negative time-out would make the echo call wait for weeks
    for (const char* rejected : {"1000 ", "", " ", "1.5", "1e3", "abc", "-1", "$FFFFFFFF"}) {
        host.SetVar("Result", "old");
        // Emptied each time, so every rejected text has to produce the message anew.
        host.SetVar("LastError", "");
        // Rejected arguments return 0 and leave Result unwritten, whereas errors caught later
        // return 1 and set Result to "False".
        EXPECT_EQ(Ping("127.0.0.1", rejected), 0u) << rejected;
        EXPECT_EQ(host.Var("LastError"), Invalid) << rejected;
        EXPECT_EQ(host.Var("Result"), "old") << rejected;
    }
}

TEST_F(IsHostAlive, SendsTheOneKnownRequest)
{
    ImportPatch echo(host.Module(), IpHelperDll, "IcmpSendEcho", reinterpret_cast<void*>(&FakeIcmpSendEcho));
    fakeReplies = 1;
    fakeStatus = IP_SUCCESS;
    fakeRoundTrip = 42;
    EXPECT_EQ(Ping("127.0.0.1", "250"), 1u);
    EXPECT_EQ(host.Var("Result"), "42");
    EXPECT_EQ(seen.address, Loopback);
    EXPECT_EQ(seen.payload, "pingpongpingpongpingpongpingpong");
    ASSERT_TRUE(seen.hasOptions);
    EXPECT_EQ(seen.options.Ttl, 255);
    EXPECT_EQ(seen.options.Tos, 1);
    EXPECT_EQ(seen.options.Flags, 0);
    EXPECT_EQ(seen.options.OptionsSize, 0);
    EXPECT_EQ(seen.options.OptionsData, nullptr);
    // Equals the 28 bytes of a 32-bit ICMP_ECHO_REPLY plus the 32 bytes of payload.
    EXPECT_EQ(seen.replySize, 60u);
    EXPECT_EQ(seen.timeout, 250u);
    // The two ends of the accepted range: 0 is passed on as it is, and $7FFFFFFF is the largest
    // positive signed 32-bit number.
    for (const auto& [text, milliseconds] :
         std::vector<std::pair<std::string, DWORD>>{{"0", 0}, {"$7FFFFFFF", 0x7FFFFFFF}}) {
        EXPECT_EQ(Ping("127.0.0.1", text), 1u) << text;
        EXPECT_EQ(seen.timeout, milliseconds) << text;
    }
}

TEST_F(IsHostAlive, ReplyStatusOtherThanSuccessGivesMinusOne)
{
    ImportPatch echo(host.Module(), IpHelperDll, "IcmpSendEcho", reinterpret_cast<void*>(&FakeIcmpSendEcho));
    fakeReplies = 1;
    fakeStatus = IP_DEST_HOST_UNREACHABLE;
    // A plausible time, so an action that ignored the status would write "42" and fail the check.
    fakeRoundTrip = 42;
    EXPECT_EQ(Ping("127.0.0.1"), 1u);
    EXPECT_EQ(host.Var("Result"), "-1");
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(IsHostAlive, NoReplyReportsTheSystemError)
{
    ImportPatch echo(host.Module(), IpHelperDll, "IcmpSendEcho", reinterpret_cast<void*>(&FakeIcmpSendEcho));
    ImportPatch close(host.Module(), IpHelperDll, "IcmpCloseHandle",
                      reinterpret_cast<void*>(&RecordingIcmpCloseHandle));
    ImportPatch cleanup(host.Module(), SocketsDll, "WSACleanup", reinterpret_cast<void*>(&RecordingCleanup));
    fakeReplies = 0;
    fakeLastError = IP_REQ_TIMED_OUT;
    EXPECT_EQ(Ping("127.0.0.1"), 1u);
    // 11010 is the number behind IP_REQ_TIMED_OUT; SystemMessage supplies the text that follows
    // it.
    ExpectCaught("System Error.  Code: 11010.\r\n" + SystemMessage(IP_REQ_TIMED_OUT));
    // the handle goes before Windows Sockets, on the error path too
    EXPECT_EQ(calls, (std::vector<std::string>{"IcmpSendEcho", "IcmpCloseHandle", "WSACleanup"}));

    // With no error code to report, the message is a general one without a number.
    fakeLastError = 0;
    EXPECT_EQ(Ping("127.0.0.1"), 1u);
    ExpectCaught("A call to an OS function failed");
}

TEST_F(IsHostAlive, NamesThatDoNotResolveAreUnknownHosts)
{
    ImportPatch resolver(host.Module(), SocketsDll, "gethostbyname", reinterpret_cast<void*>(&FakeGetHostByName));
    // the host text is looked up exactly as given, trailing blank included
    for (const char* name : {"nosuchhost.invalid", "255.255.255.255", "localhost "}) {
        resolvedNames.clear();
        EXPECT_EQ(Ping(name), 1u) << name;
        ExpectCaught("Unknow \"" + std::string(name) + "\" host");
        EXPECT_EQ(resolvedNames, std::vector<std::string>{name});
    }
    // a name whose only address is the broadcast one counts as no address
    fakeAddress = &NoAddress;
    EXPECT_EQ(Ping("broadcast.invalid"), 1u);
    ExpectCaught("Unknow \"broadcast.invalid\" host");
}

TEST_F(IsHostAlive, ResolvedNameIsPingedAtItsFirstAddress)
{
    ImportPatch resolver(host.Module(), SocketsDll, "gethostbyname", reinterpret_cast<void*>(&FakeGetHostByName));
    fakeAddress = &Loopback;
    EXPECT_EQ(Ping("loopback.invalid"), 1u);
    EXPECT_TRUE(IsSmallDecimal(host.Var("Result"))) << host.Var("Result");
    EXPECT_FALSE(host.HasVar("LastError"));
    // a dotted address is never looked up by name
    resolvedNames.clear();
    // The result is ignored; only the absence of a lookup matters here.
    Ping("127.0.0.1");
    EXPECT_TRUE(resolvedNames.empty());
}

TEST_F(IsHostAlive, WinSockThatDoesNotStartIsReported)
{
    ImportPatch startup(host.Module(), SocketsDll, "WSAStartup", reinterpret_cast<void*>(&FailingStartup));
    ImportPatch cleanup(host.Module(), SocketsDll, "WSACleanup", reinterpret_cast<void*>(&RecordingCleanup));
    EXPECT_EQ(Ping("127.0.0.1"), 1u);
    ExpectCaught("WinSock startup error");
    EXPECT_TRUE(calls.empty()) << "nothing to clean up";
}

TEST_F(IsHostAlive, IcmpHandleThatCannotBeOpenedGivesMinusOneQuietly)
{
    ImportPatch open(host.Module(), IpHelperDll, "IcmpCreateFile", reinterpret_cast<void*>(&FailingIcmpCreateFile));
    ImportPatch close(host.Module(), IpHelperDll, "IcmpCloseHandle",
                      reinterpret_cast<void*>(&RecordingIcmpCloseHandle));
    ImportPatch cleanup(host.Module(), SocketsDll, "WSACleanup", reinterpret_cast<void*>(&RecordingCleanup));
    EXPECT_EQ(Ping("127.0.0.1"), 1u);
    EXPECT_EQ(host.Var("Result"), "-1");
    EXPECT_FALSE(host.HasVar("LastError"));
    // IcmpCloseHandle is missing from the list because there is no handle to close, while Windows
    // Sockets did start and must still be shut down.
    EXPECT_EQ(calls, std::vector<std::string>{"WSACleanup"});
}

}  // namespace
