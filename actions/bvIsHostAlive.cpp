// bvIsHostAlive: one ICMP echo request to a host, and its round-trip time.
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "actions.h"
#include "caught_error.h"
#include "failure.h"
#include "holders.h"
#include "variables.h"
#include "whole_number.h"

namespace {

constexpr WORD WinSockVersion = 0x0002;  // 2.0
const char Payload[] = "pingpongpingpongpingpongpingpong";
constexpr WORD PayloadSize = sizeof Payload - 1;  // sent without its zero
constexpr int32_t NoReply = -1;

// Room for one reply record and the echoed payload.
struct EchoReplyBuffer {
    ICMP_ECHO_REPLY first;
    BYTE echoed[PayloadSize];
};
static_assert(sizeof(EchoReplyBuffer) == 60, "one 28-byte reply record and 32 echoed bytes");

class WinSockSession {
public:
    WinSockSession()
    {
        WSADATA data;
        if (WSAStartup(WinSockVersion, &data) != 0)
            throw std::runtime_error("WinSock startup error");
    }
    ~WinSockSession() { WSACleanup(); }
    WinSockSession(const WinSockSession&) = delete;
    WinSockSession& operator=(const WinSockSession&) = delete;
};

struct IcmpHandleTraits : NoneIsInvalidHandle {
    static void Close(HANDLE handle) { IcmpCloseHandle(handle); }
};
using IcmpHandle = Holder<IcmpHandleTraits>;

// The message of a failed system call: its code and the system's text for it.
[[noreturn]] void ThrowSystemError(DWORD code)
{
    if (code == 0)
        throw std::runtime_error("A call to an OS function failed");
    throw std::runtime_error("System Error.  Code: " + std::to_string(static_cast<int32_t>(code)) +
                             ".\r\n" + SystemErrorText(code));
}

// A dotted IPv4 address, else the first address of the name; INADDR_NONE
// when neither gives one.
ULONG ResolveHostAddress(const std::string& host)
{
    const ULONG address = inet_addr(host.c_str());
    if (address != INADDR_NONE)
        return address;
    const hostent* entry = gethostbyname(host.c_str());
    if (!entry || !entry->h_addr_list || !entry->h_addr_list[0])
        return INADDR_NONE;
    ULONG found;
    std::memcpy(&found, entry->h_addr_list[0], sizeof found);
    return found;
}

int32_t SendEcho(HANDLE icmp, ULONG address, DWORD timeout)
{
    EchoReplyBuffer reply{};
    IP_OPTION_INFORMATION options{};
    options.Ttl = 255;
    options.Tos = 1;
    if (IcmpSendEcho(icmp, address, const_cast<char*>(Payload), PayloadSize, &options, &reply,
                     sizeof reply, timeout) == 0)
        ThrowSystemError(GetLastError());  // no reply within the time-out comes this way too
    return reply.first.Status == IP_SUCCESS ? static_cast<int32_t>(reply.first.RoundTripTime) : NoReply;
}

// The round-trip time in milliseconds, or NoReply.  The ICMP handle is
// closed before Windows Sockets is cleaned up.
int32_t PingHost(const std::string& host, DWORD timeout)
{
    WinSockSession session;
    const ULONG address = ResolveHostAddress(host);
    if (address == INADDR_NONE)
        throw std::runtime_error("Unknow \"" + host + "\" host");
    const IcmpHandle icmp(IcmpCreateFile());
    if (!icmp.IsOpen())
        return NoReply;
    return SendEcho(icmp.Get(), address, timeout);
}

}  // namespace

uint8_t IsHostAliveActionExec(const char* host, const char* timeout, const char* resultVariable)
{
    // A negative time-out would reach the echo call as weeks of waiting.
    const std::optional<int32_t> milliseconds = ParseWholeNumber(timeout);
    if (!milliseconds || *milliseconds < 0)
        return ReportFailure(InvalidArgumentsMessage(IsHostAliveId));
    if (auto error = ErrorRaisedBy([&] {
            SetVariable(resultVariable, std::to_string(PingHost(host, static_cast<DWORD>(*milliseconds))));
        }))
        ReportFailure(*error, resultVariable);
    return 1;
}
