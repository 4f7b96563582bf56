// bench: times actions of the module, loaded through the test host, each
// against its baseline in the same run, interleaved, and prints the medians
// and their ratio; for the cases timed at two sizes, how the time grows.
// It asserts nothing about the times, but checks each case's result once,
// outside the timing, and exits with 1 when one is wrong.  scripts/bench.sh
// runs it.
//
//   bench [--code-page CP] REPETITIONS FOLDER [WORD]
//       the cases whose name holds WORD, or all of them: those made for the
//       ANSI code page CP, which the process must run in, or without it the
//       cases for any code page.  FOLDER holds input.bin (random bytes) and
//       coreutils.b64 (its Base64 text), and may hold coreutils.txt with the
//       native coreutils times ("encode MS" and "decode MS" lines); the Base64
//       actions' outputs are written there for the script to compare.
//   bench --memory CASE SIDE FOLDER
//       one call of a case's action (SIDE 0) or baseline (1) in this fresh
//       process; the exit code is what it added to the peak working set, in KiB.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "baselines.h"
#include "measure.h"
#include "references.h"
#include "script_line.h"
#include "test_host.h"
#include "text.h"
#include "whole_file.h"

namespace {

using Texts = std::vector<std::string>;
using ExecActionFn = uint32_t(VY_REGISTER*)(ActionId, const char* const*);

// What every case works with: the host with the module, and the folder.
struct Bench {
    TestHost host;
    std::string folder;
    int wrongResults = 0;
    std::string Path(const char* name) const { return folder + "\\" + name; }
    uint32_t Run(const char* action, const Texts& params) { return host.Run(action, params); }
    // Counted, so that a fast but wrong action fails the benchmark.
    void Check(bool right) { wrongResults += !right; }
};

struct Size {
    const char* label;
    std::size_t amount;
};

struct Case {
    std::string name;
    const char* baseline;
    std::vector<Size> sizes;  // two for the cases whose growth is shown
    std::function<Contest(Bench&, std::size_t)> make;
    const char* peer = nullptr;  // the key of its coreutils time, if any
    bool memory = false;         // print the memory one call adds
    void (*afterwards)(Bench&) = nullptr;
    unsigned codePage = 0;  // the ANSI code page it needs, or 0 for any
};

// Bytes from a fixed sequence, so every run times the same inputs.
std::string PseudoRandomBytes(std::size_t size, unsigned char lowest)
{
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(lowest + state % (256u - lowest));
    }
    return bytes;
}

std::string RandomText(std::size_t size)
{
    return PseudoRandomBytes(size, ' ');
}

std::string Repeated(const std::string& piece, std::size_t size)
{
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    text.resize(size);
    return text;
}

// Plain text of code page 932: double-byte characters, the space and
// punctuation, neither beginning nor ending in a blank.
std::string DoubleByteText(std::size_t size)
{
    // "\x93\xFA\x96\x7B\x8C\xEA" is three characters; the piece is 20 bytes.
    return Repeated("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x95\xB6\x8F\xCD, plain.", size);
}

// The text with its byte at index replaced by another one.
std::string Altered(std::string text, std::size_t index)
{
    text.at(index) = text[index] == 'a' ? 'b' : 'a';
    return text;
}

std::string ItemList(std::size_t size)
{
    constexpr std::size_t ItemBytes = 10;  // nine characters and "|"
    std::string list;
    list.reserve(size);
    char item[16];
    for (std::size_t i = 0; i < size / ItemBytes; ++i) {
        std::snprintf(item, sizeof item, "%si%08u", i ? "|" : "", static_cast<unsigned>(i));
        list += item;
    }
    return list;
}

std::string QuotedField(const std::string& command, const std::string& field)
{
    return command + " \"" + field + "\"";
}

// N host variables; their names and values follow from their number.
Texts MakeHostVariables(TestHost& host, std::size_t count)
{
    host.ClearAllVariables();
    Texts names;
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back("Variable" + std::to_string(i));
        host.SetVar(names.back(), "value " + std::to_string(i));
    }
    return names;
}

std::string Joined(const Texts& items, const char* separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

// A call of the action with the same parameters every time.
Side Calling(Bench& bench, const char* action, Texts params, std::function<void()> prepare = nullptr)
{
    return {std::move(prepare), [&bench, action, params = std::move(params)] { bench.Run(action, params); }};
}

// The lines that the action hands to the host in one call, run by the host
// itself; the files the host saves for them are deleted again, as the
// action deletes its own.
Side HostRunningTheLinesOf(Bench& bench, const char* action, const Texts& params)
{
    bench.host.KeepRecords(true);
    bench.host.ClearRecords();
    bench.Run(action, params);
    const Texts lines = bench.host.PlayedLines();
    bench.host.KeepRecords(false);
    bench.host.ClearRecords();
    Texts savedFiles;
    for (const std::string& line : lines)
        if (auto parsed = ParseScriptLine(line); parsed && parsed->command == "SaveVariables")
            savedFiles.push_back(parsed->fields.at(0));
    return {nullptr, [&host = bench.host, lines, savedFiles] {
                for (const std::string& line : lines)
                    host.RunLine(line);
                for (const std::string& file : savedFiles)
                    DeleteFileA(file.c_str());
            }};
}

// Every variable of the host is listed, so the action's file must hold what
// the host's own save of them holds.
void CheckSavedAsTheHostSaves(Bench& bench, const Side& action, const char* file)
{
    action.run();
    const std::string hostSaved = bench.Path("host-saved.txt");
    bench.host.RunLine(QuotedField("SaveVariables", hostSaved));
    bench.Check(ReadFileAtPath(bench.Path(file)) == ReadFileAtPath(hostSaved));
}

Contest SavingNamed(Bench& bench, std::size_t count)
{
    const std::string list = Joined(MakeHostVariables(bench.host, count), ",");
    const std::string hostSave = QuotedField("SaveVariables", bench.Path("host-saved.txt"));
    Side action = Calling(bench, "bvSaveVariables", {list, bench.Path("named.txt")});
    CheckSavedAsTheHostSaves(bench, action, "named.txt");
    return {action, {nullptr, [&host = bench.host, hostSave] { host.RunLine(hostSave); }}};
}

Contest SavingAll(Bench& bench, std::size_t count)
{
    MakeHostVariables(bench.host, count);
    const Texts params = {"*", bench.Path("all.txt")};
    Side action = Calling(bench, "bvSaveVariables", params);
    CheckSavedAsTheHostSaves(bench, action, "all.txt");
    return {action, HostRunningTheLinesOf(bench, "bvSaveVariables", params)};
}

Contest ClearingAll(Bench& bench, std::size_t count)
{
    auto refill = [&host = bench.host, count] { MakeHostVariables(host, count); };
    refill();
    bench.Run("bvClearVariables", {"*"});
    const auto& variables = bench.host.Variables();
    bench.Check(variables.size() >= count && std::all_of(variables.begin(), variables.end(),
                                                         [](const auto& variable) { return variable.second.empty(); }));
    refill();
    Side replay = HostRunningTheLinesOf(bench, "bvClearVariables", {"*"});
    replay.prepare = refill;
    return {Calling(bench, "bvClearVariables", {"*"}, refill), replay};
}

std::function<void()> Emptying(TestHost& host, const char* variable)
{
    return [&host, variable] { host.SetVar(variable, ""); };
}

Contest EncodingFile(Bench& bench, std::size_t)
{
    const std::string input = bench.Path("input.bin");
    return {Calling(bench, "bvBase64EncodeFile", {input, "Result"}, Emptying(bench.host, "Result")),
            {Emptying(bench.host, "FloorResult"), [input] { EncodeFileAtLeastCost(input, "FloorResult"); }}};
}

// The module's Base64 text and the floor's, for the script to compare.
void KeepEncodedTexts(Bench& bench)
{
    WriteFileAtPath(bench.Path("module-encoded.b64"), bench.host.Var("Result"));
    WriteFileAtPath(bench.Path("floor-encoded.b64"), bench.host.Var("FloorResult"));
}

Contest DecodingFile(Bench& bench, std::size_t)
{
    // Read once and shared by both sides: the host's text, not copied again.
    auto params = std::make_shared<Texts>(3);
    (*params)[0] = ReadFileAtPath(bench.Path("coreutils.b64")).value_or("");
    (*params)[1] = bench.Path("module-decoded.bin");
    (*params)[2] = "Result";
    return {{nullptr, [&bench, params] { bench.Run("bvBase64DecodeFile", *params); }},
            {nullptr, [params, output = bench.Path("floor-decoded.bin")] {
                 DecodeFileAtLeastCost((*params)[0], output);
             }}};
}

// Whether a text action's result is right for its parameters (the result
// variable's name left out).
using ResultCheck = std::function<bool(const Texts& params, const std::string& result)>;

ResultCheck Giving(std::function<std::string(const Texts&)> reference)
{
    return [reference](const Texts& params, const std::string& result) { return result == reference(params); };
}

ResultCheck Answering(std::function<bool(const Texts&)> reference)
{
    return [reference](const Texts& params, const std::string& result) {
        return result == (reference(params) ? "True" : "False");
    };
}

// What a text case's floor does besides one pass over the parameters and the
// host's copy of the result.
struct Floor {
    const char* text = "floor: one pass over the input, the host's copy of the result";
    std::function<void(const Texts&)> work;
};

// The one CompareStringA call of the text's start or end with the other text.
Floor ComparingByLocale(bool atEnd)
{
    return {"floor: one pass over the input, CompareStringA of the compared parts, the host's copy",
            [atEnd](const Texts& params) {
                const std::string_view text = params[0], part = params[1];
                SameForLocale(atEnd ? text.substr(text.size() - part.size()) : text.substr(0, part.size()), part);
            }};
}

// A text action against its floor, after one call whose result is checked.
Case TextCase(std::string name, const char* action, std::function<Texts(std::size_t)> input, ResultCheck check,
              Floor floor = {})
{
    auto make = [action, input, check, work = floor.work](Bench& bench, std::size_t size) -> Contest {
        const Texts texts = input(size);
        Texts params = texts;
        params.push_back("Result");
        bench.Run(action, params);
        const std::string result = bench.host.Var("Result");
        bench.Check(check(texts, result));
        const auto empty = Emptying(bench.host, "Result");
        return {Calling(bench, action, params, empty), {empty, [params, result, work] {
                                                            PassOver(params);
                                                            if (work)
                                                                work(params);
                                                            HandOverToHost("Result", result.c_str());
                                                        }}};
    };
    return {std::move(name), floor.text, {{"1 MB", 1000000}, {"8 MB", 8000000}}, make};
}

Case TextCase(const char* action, std::function<Texts(std::size_t)> input, ResultCheck check)
{
    return TextCase(action, action, std::move(input), std::move(check));
}

Case InCodePage(unsigned codePage, Case c)
{
    c.codePage = codePage;
    c.name += ", code page " + std::to_string(codePage);
    return c;
}

// Kept, so that the searches for a text's end are not left out.
volatile std::size_t SoughtLength;

// The end of a long text sought, against the library's strlen.
Contest SeekingTheEnd(Bench& bench, std::size_t size)
{
    auto text = std::make_shared<std::string>(RandomText(size));
    bench.Check(TextView(text->c_str()).size() == size);
    return {{nullptr, [text] { SoughtLength = TextView(text->c_str()).size(); }},
            {nullptr, [text] { SoughtLength = std::strlen(text->c_str()); }}};
}

Contest Dispatching(Bench& bench, std::size_t)
{
    constexpr int Calls = 100000;
    static const char* const record[] = {"abcdef", "2", "Result", nullptr};
    const ActionId id = bench.host.FindRegistration("bvLeftStr")->id;
    const auto exec = reinterpret_cast<ExecActionFn>(
        reinterpret_cast<void*>(GetProcAddress(bench.host.Module(), "vyExecAction")));
    // Read from a variable, so that it is called as the host calls.
    static ExecActionFn volatile trivial = &TrivialAction;
    auto callsOf = [id](ExecActionFn function) {
        return [id, function] {
            for (int i = 0; i < Calls; ++i)
                function(id, record);
        };
    };
    bench.host.SetVar("Result", "");
    exec(id, record);
    bench.Check(bench.host.Var("Result") == "ab");
    return {{nullptr, callsOf(exec)}, {nullptr, callsOf(trivial)}, Calls};
}

Contest Wiping(Bench& bench, std::size_t size)
{
    const std::string path = bench.Path("wiped.bin");
    auto content = std::make_shared<std::string>(PseudoRandomBytes(size, 0));
    auto fill = [path, content] { WriteFileAtPath(path, *content); };
    // "0" passes: one pass of three overwrites.
    fill();
    bench.Run("bvWipeFile", {path, "0", "Result"});
    bench.Check(bench.host.Var("Result") == "True" && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES);
    return {Calling(bench, "bvWipeFile", {path, "0", "Result"}, fill),
            {fill, [path] { OverwriteAndDelete(path, 1025); }}};
}

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"bvSaveVariables, a list of N names, N host variables", "the host's own save",
         {{"N=2000", 2000}, {"N=4000", 4000}}, SavingNamed},
        {"bvSaveVariables \"*\"", "the host running the lines the action hands it",
         {{"100000 vars", 100000}}, SavingAll},
        {"bvClearVariables \"*\"", "the host running the lines the action hands it",
         {{"100000 vars", 100000}}, ClearingAll},
        {"bvBase64EncodeFile", "floor: read in pieces, one table-driven pass, the host's copy",
         {{"64 MiB", 0}}, EncodingFile, "encode", true, KeepEncodedTexts},
        {"bvBase64DecodeFile", "floor: one table-driven pass into a buffer, one write",
         {{"64 MiB", 0}}, DecodingFile, "decode", true},
        TextCase("bvBase64EncodeStr", [](std::size_t n) { return Texts{RandomText(n)}; },
                 Giving([](const Texts& p) { return Base64Text(p[0]); })),
        TextCase("bvBase64DecodeStr", [](std::size_t n) { return Texts{Base64Text(PseudoRandomBytes(n / 4 * 3, 1))}; },
                 [](const Texts& p, const std::string& result) { return Base64Text(result) == p[0]; }),
        TextCase("bvUrlEncode", [](std::size_t n) { return Texts{RandomText(n)}; },
                 Giving([](const Texts& p) { return PlainUrlEncoded(p[0]); })),
        TextCase("bvUrlDecode", [](std::size_t n) { return Texts{Repeated("caf%C3%A9+au+lait%21%3F&x=1/", n)}; },
                 Giving([](const Texts& p) { return PlainUrlDecoded(p[0]); })),
        TextCase("bvUrlDecode, random bytes encoded (sizes decoded)", "bvUrlDecode",
                 [](std::size_t n) { return Texts{PlainUrlEncoded(PseudoRandomBytes(n, 1))}; },
                 Giving([](const Texts& p) { return PlainUrlDecoded(p[0]); })),
        TextCase("bvReverseStr", [](std::size_t n) { return Texts{RandomText(n)}; },
                 Giving([](const Texts& p) { return PlainReversed(p[0]); })),
        InCodePage(932, TextCase("bvReverseStr, double-byte text", "bvReverseStr",
                                 [](std::size_t n) { return Texts{DoubleByteText(n)}; },
                                 Giving([](const Texts& p) { return PlainReversed(p[0]); }))),
        TextCase("bvTrimStr", [](std::size_t n) { return Texts{" \t " + RandomText(n - 6) + " \t "}; },
                 Giving([](const Texts& p) { return PlainTrimmed(p[0]); })),
        InCodePage(932, TextCase("bvTrimStr, plain text, nothing to trim", "bvTrimStr",
                                 [](std::size_t n) { return Texts{DoubleByteText(n)}; },
                                 Giving([](const Texts& p) { return PlainTrimmed(p[0]); }))),
        TextCase("bvStartsStr", [](std::size_t n) { return Texts{RandomText(n), "abc"}; },
                 Answering([](const Texts& p) { return PlainStartsWith(p[0], p[1]); })),
        TextCase("bvStartsStr, a start of half the text that matches", "bvStartsStr",
                 [](std::size_t n) {
                     std::string text = RandomText(n);
                     return Texts{text, text.substr(0, n / 2)};
                 },
                 Answering([](const Texts& p) { return PlainStartsWith(p[0], p[1]); })),
        TextCase("bvStartsStr, a start of half the text, its last byte differing", "bvStartsStr",
                 [](std::size_t n) {
                     std::string text = RandomText(n);
                     return Texts{text, Altered(text.substr(0, n / 2), n / 2 - 1)};
                 },
                 Answering([](const Texts& p) { return PlainStartsWith(p[0], p[1]); }), ComparingByLocale(false)),
        TextCase("bvEndsStr", [](std::size_t n) { return Texts{RandomText(n), "xyz"}; },
                 Answering([](const Texts& p) { return PlainEndsWith(p[0], p[1]); })),
        TextCase("bvEndsStr, an end of half the text that matches", "bvEndsStr",
                 [](std::size_t n) {
                     std::string text = RandomText(n);
                     return Texts{text, text.substr(n / 2)};
                 },
                 Answering([](const Texts& p) { return PlainEndsWith(p[0], p[1]); })),
        TextCase("bvEndsStr, an end of half the text, its last byte differing", "bvEndsStr",
                 [](std::size_t n) {
                     std::string text = RandomText(n);
                     return Texts{text, Altered(text.substr(n / 2), n - n / 2 - 1)};
                 },
                 Answering([](const Texts& p) { return PlainEndsWith(p[0], p[1]); }), ComparingByLocale(true)),
        TextCase("bvMidStr", [](std::size_t n) { return Texts{RandomText(n), "2", std::to_string(n - 2)}; },
                 Giving([](const Texts& p) { return p[0].substr(std::stoul(p[1]) - 1, std::stoul(p[2])); })),
        TextCase("bvDupeStr", [](std::size_t n) { return Texts{RandomText(1000), std::to_string(n / 1000)}; },
                 Giving([](const Texts& p) {
                     std::string copies;
                     for (int i = std::stoi(p[1]); i > 0; --i)
                         copies += p[0];
                     return copies;
                 })),
        TextCase("bvRandomFromStr", [](std::size_t n) { return Texts{ItemList(n)}; },
                 [](const Texts& p, const std::string& result) {
                     return !result.empty() && ("|" + p[0] + "|").find("|" + result + "|") != std::string::npos;
                 }),
        {"TextView, the end of a text sought four bytes a round", "the library's strlen",
         {{"1 MB", 1000000}, {"8 MB", 8000000}}, SeekingTheEnd},
        {"bvLeftStr \"abcdef\" \"2\" through vyExecAction", "a trivial function, same convention and callback",
         {{"one call", 0}}, Dispatching},
        {"bvWipeFile, one pass", "raw writes in pieces of 1025 bytes, flushed",
         {{"64 MiB", 64u << 20}}, Wiping},
    };
    return cases;
}

std::map<std::string, double> CoreutilsSeconds(const std::string& folder)
{
    std::map<std::string, double> seconds;
    std::ifstream file(folder + "\\coreutils.txt");
    std::string key;
    double milliseconds;
    while (file >> key >> milliseconds)
        seconds[key] = milliseconds / 1e3;
    return seconds;
}

// One call of a side in a fresh process: what it added at its peak.
std::size_t MemoryOfOneCall(const std::string& folder, std::size_t caseIndex, int side)
{
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string command = "\"" + std::string(program) + "\" --memory " + std::to_string(caseIndex) + " " +
                          std::to_string(side) + " \"" + folder + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD kibibytes = 0;
    GetExitCodeProcess(process.hProcess, &kibibytes);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<std::size_t>(kibibytes) * 1024;
}

int MeasureMemoryHere(const std::string& folder, std::size_t caseIndex, int side)
{
    Bench bench{TestHost(), folder};
    bench.host.KeepRecords(false);
    const Case& c = Cases().at(caseIndex);
    Contest contest = c.make(bench, c.sizes[0].amount);
    const Side& measured = side == 0 ? contest.action : contest.baseline;
    if (measured.prepare)
        measured.prepare();
    return static_cast<int>(PeakWorkingSetAddedBy(measured.run) / 1024);
}

void PrintMemory(Bench& bench, std::size_t caseIndex)
{
    const double action = MemoryOfOneCall(bench.folder, caseIndex, 0);
    const double floor = MemoryOfOneCall(bench.folder, caseIndex, 1);
    std::printf("    memory one call adds (peak working set, fresh process): action %s, floor %s, "
                "excess %s\n",
                MegabytesText(action).c_str(), MegabytesText(floor).c_str(), MegabytesText(action - floor).c_str());
}

void PrintCase(Bench& bench, std::size_t caseIndex, int repetitions, const std::map<std::string, double>& peers)
{
    const Case& c = Cases()[caseIndex];
    std::printf("%s\n    against %s\n", c.name.c_str(), c.baseline);
    std::vector<Medians> timed;
    for (const Size& size : c.sizes) {
        const int wrongBefore = bench.wrongResults;
        timed.push_back(TimeInterleaved(c.make(bench, size.amount), repetitions));
        const Medians& m = timed.back();
        std::printf("    %-12s action %10s   baseline %10s   ratio %6.2f\n", size.label,
                    DurationText(m.action).c_str(), DurationText(m.baseline).c_str(), m.Ratio());
        if (bench.wrongResults > wrongBefore)
            std::printf("    %-12s WRONG RESULT: not what the plain reference gives\n", size.label);
    }
    if (timed.size() == 2)
        std::printf("    growth for %.0fx the size: action %.2fx, baseline %.2fx\n",
                    static_cast<double>(c.sizes[1].amount) / c.sizes[0].amount, timed[1].action / timed[0].action,
                    timed[1].baseline / timed[0].baseline);
    if (c.peer && peers.count(c.peer))
        std::printf("    coreutils base64 (native, whole process) %s: action / coreutils %.2f\n",
                    DurationText(peers.at(c.peer)).c_str(), timed[0].action / peers.at(c.peer));
    if (c.afterwards)
        c.afterwards(bench);
    if (c.memory)
        PrintMemory(bench, caseIndex);
    bench.host.ClearAllVariables();
    std::fflush(stdout);
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: bench [--code-page CP] REPETITIONS FOLDER [WORD] | bench --memory CASE SIDE FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--memory") == 0)
        return MeasureMemoryHere(argv[4], std::strtoul(argv[2], nullptr, 10), std::atoi(argv[3]));
    unsigned codePage = 0;
    if (argc > 2 && std::strcmp(argv[1], "--code-page") == 0) {
        codePage = std::strtoul(argv[2], nullptr, 10);
        argc -= 2;
        argv += 2;
    }
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 0;
    if ((argc != 3 && argc != 4) || repetitions < 1)
        return Usage();
    if (codePage && GetACP() != codePage) {
        std::fprintf(stderr, "bench: the cases of code page %u need it as the ANSI code page; this is %u\n",
                     codePage, GetACP());
        return 1;
    }
    const char* word = argc == 4 ? argv[3] : "";
    Bench bench{TestHost(), argv[2]};
    bench.host.KeepRecords(false);
    const auto peers = CoreutilsSeconds(bench.folder);
    std::printf("medians of %d interleaved repetitions, ANSI code page %u\n\n", repetitions, GetACP());
    for (std::size_t i = 0; i < Cases().size(); ++i)
        if (Cases()[i].codePage == codePage && Cases()[i].name.find(word) != std::string::npos)
            PrintCase(bench, i, repetitions, peers);
    if (bench.wrongResults)
        std::printf("%d WRONG RESULTS\n", bench.wrongResults);
    return bench.wrongResults ? 1 : 0;
}
