// SPDX-License-Identifier: MIT
//
// Dumps of other programs, as files beside this one. NAME.expected holds the closing report and what the gateway then
// exports; CALTOFAL_RECORD=1 writes it anew.
#include "cal/cal_sandbox.h"
#include "exchange/file_format.h"
#include "exchange/gateway.h"
#include "exchange/gateway_export.h"
#include "exchange/gateway_import.h"
#include "sandbox_fixture.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace sandbox;

using DumpTest = SandboxTest;

namespace {

namespace fs = std::filesystem;

std::string written(const std::string &gateway, FileFormat format) {
    std::ostringstream out;
    writeEntries(format, exportEntries(*openGateway(Location::named(gateway)), "", View::Both), out);
    return out.str();
}

// The closing report; "" for a file of this project's own.
std::string take(const std::string &gateway, const std::string &bytes, const std::string &file,
                 const std::string &device = {}) {
    FileContent content = contentOf(bytes, file, std::nullopt, device);
    ImportReport *report = content.report ? &*content.report : nullptr;
    EXPECT_TRUE(createGateway(Location::named(gateway), content.entries, file, report)) << gateway;
    return report ? report->text() : "";
}

std::vector<fs::path> dumps() {
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(DUMP_DIRECTORY)) {
        if (entry.path().extension() != ".expected") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST_F(DumpTest, TakesEachFormIn) {
    ASSERT_GT(dumps().size(), 10U);
    for (const fs::path &dump : dumps()) {
        const std::string name = dump.filename().string();
        SCOPED_TRACE(name);
        const std::string report = take(name, readFile(dump.string()), name);
        const std::string gateway = written(name, FileFormat::Gateway);
        const std::string got = report + "\n\n" + gateway;
        const std::string expectedFile = dump.string() + ".expected";
        if (getenv("CALTOFAL_RECORD")) {
            std::ofstream(expectedFile) << got;
        }
        EXPECT_EQ(got, readFile(expectedFile));
        for (const std::string &format : formatNames()) {
            const std::string copy = name + "." + format;
            EXPECT_EQ(take(copy, written(name, formatOf(format)), copy), "");
            EXPECT_EQ(written(copy, FileFormat::Gateway), gateway) << format;
        }
    }
}

TEST_F(DumpTest, KeepsTheTypesOfAGatewayThatExists) {
    FileContent content = contentOf(R"({"Device.Net.Host.2.Active": 0, "Device.Net.Host.7.Level": 200,
        "Device.Info.Name": "", "Device.Info.UpTime": "43"})",
                                    "values");
    importEntries(*openGateway(location()), content.entries, "values", &*content.report);
    const std::string report = content.report->text();
    EXPECT_TRUE(report.starts_with("took in 4 of 4 values\n  kept as text, not of the parameter's type: 1, first "
                                   "Device.Net.Host.7.Level: \"200\" is outside int(0:100)\n  this gateway"))
        << report;
    EXPECT_EQ(valueOf("Device.Net.Host.2", "Active"), "false");
    EXPECT_EQ(setOne("Device.Net.Host.2", {{"Active", "maybe"}}), -205);
    EXPECT_EQ(setOne("Device.Net.Host.7", {{"Level", "any"}}), 0);
    EXPECT_EQ(valueOf("Device.Info", "Name"), "");
}

TEST_F(DumpTest, LeavesHiddenSecretsAsTheyAre) {
    take("own", R"({"Device.PPP.Interface.1.Password": "dear"})", "own.json");
    const char *const shown = R"x({"Device.PPP.Interface.1.Password": "(hidden)",
                                  "Device.DeviceInfo.X_ACME_Server": "https://me:(hidden)@host/",
                                  "Device.WiFi.AccessPoint.1.Security.KeyPassphrase": "(hidden)"})x";
    FileContent content = contentOf(shown, "shown.json");
    importEntries(*openGateway(Location::named("own")), content.entries, "shown.json", &*content.report);
    EXPECT_TRUE(content.report->text().starts_with(
        "took in 0 of 3 values\n  left as it was or empty, hidden in the file: 3, first Device.PPP."))
        << content.report->text();
    setenv("CALTOFAL_GATEWAY", "own", 1);
    EXPECT_EQ(valueOf("Device.PPP.Interface.1", "Password"), "dear");
    EXPECT_EQ(valueOf("Device.WiFi.AccessPoint.1.Security", "KeyPassphrase"), "");
    EXPECT_EQ(setOne("Device.WiFi.AccessPoint.1.Security", {{"KeyPassphrase", "correct-horse"}}), 0);
}

TEST_F(DumpTest, ShowsNoSecretThatStandsInAnotherColumn) {
    const struct {
        const char *text, *value, *told;
    } cases[] = {
        {R"([["Device.A.Password", "xsd:string", "SEK"], ["Device.A.On", "xsd:boolean", true]])", "SEK", ""},
        {R"([["Device.A.Password", "xsd:string", ""]])", "", ""},
        {R"([{"name": "Device.A.Password", "value": "XSD:string", "type": "SEK"}])", "SEK", ""},
        {R"([["Device.A.Password", "xsd:string", "xsd:string"]])", "xsd:string", ""},
        {"Parameter,Value,Value type\nDevice.A.Password,x,SEK\n", "x", "unknown type.*: 1, first Device.A.Password\n"},
        {"Parameter,Value,Value type\nDevice.A.Password,x,\nDevice.A.B,x,say SEK\n", "x", "1, first Device.A.B\n"},
        {"Parameter,Value\nDevice.A.Password,x\nSEK\n", "x", "lacks fields.*: 1, first line 3\n"},
        {R"({"Device.A.Password": 53e9})", "53e9", "first Device.A.Password: .hidden. is not a number"},
    };
    for (const auto &row : cases) {
        const std::string gateway = "g" + std::to_string(&row - cases);
        const std::string report = take(gateway, row.text, "x");
        EXPECT_EQ(report.find("SEK"), std::string::npos) << report;
        EXPECT_TRUE(std::regex_search(report, std::regex(row.told))) << report;
        setenv("CALTOFAL_GATEWAY", gateway.c_str(), 1);
        EXPECT_EQ(valueOf("Device.A", "Password"), row.value) << row.text;
    }
}

TEST_F(DumpTest, TakesOneOfSeveralDevices) {
    const std::string list = R"([{"_id": "A-1", "Device": {"DeviceInfo": {"SerialNumber": {"_value": "1"}}}},
        {"_deviceId": {"_SerialNumber": "two"}, "Device": {"DeviceInfo": {"SerialNumber": {"_value": "2"}}}},
        {"_id": "A-3", "_tags": []}])";
    const struct {
        std::string_view text, device, message, serial;
    } cases[] = {
        {list, "", "x.json: holds 2 devices: A-1, two; --device takes one of them", ""},
        {list, "A-3", "x.json: no device \"A-3\" in it; it holds 2 devices: A-1, two", ""},
        {list, "two", "", "2"},
        {list, "A-1", "", "1"},
        {R"([{"_id": "A-1", "Device.DeviceInfo.SerialNumber": "7"}])", "", "", "7"},
        {"path,value\nDevice.A.B,1\n", "B", "x.json: is no JSON: there is no device in it to choose", ""},
        {R"({"Device.DeviceInfo.SerialNumber": "7"})", "B", "x.json: no device \"B\" in it; it holds 1 device: 1", ""},
    };
    for (const auto &row : cases) {
        const std::string gateway = "g" + std::to_string(&row - cases);
        try {
            take(gateway, std::string(row.text), "x.json", std::string(row.device));
            setenv("CALTOFAL_GATEWAY", gateway.c_str(), 1);
            EXPECT_EQ(valueOf("Device.DeviceInfo", "SerialNumber"), row.serial) << gateway;
        } catch (const FileError &error) {
            EXPECT_EQ(error.what(), row.message) << gateway;
        }
    }
}

TEST_F(DumpTest, KeepsGatewayFilesStrict) {
    const struct {
        const char *file, *text, *message;
    } cases[] = {
        {"x.tr181", "Device.A.B=1", "x.tr181:1: expected \" = \" behind Device.A.B"},
        {"x", "# mine\nDevice.A.B = 1\nDevice.A.B = 2",
         "x:3: Device.A.B was already given in line 2; comments make a gateway file of these lines: without them they "
         "are taken in as a dump"},
        {"x", "Device.A.B [int] = x\nDevice.A.C = 2", "x:1: Device.A.B: \"x\" is not of type int"},
        {"x", "Device.A.B = 1\nDevice.A.C", "x:2: \"Device.A.C\" has no value: \" = \" is missing"},
        {"x", "Device.A.B=1\nDevice.A.C [int] = 2", "x:1: expected \" = \" behind Device.A.B"},
        {"x", "Device.A.B = 1\nDevice.T.{i}. [table]\nDevice.A.C = \\q", "x:3: the value has an unknown escape"},
        {"x", "@capture\nDevice.A.B = 1\nDevice.A.B = 2", "x:3: Device.A.B was already given in line 2"},
        // Nothing of a line but its path.
        {"x.tr181", "Device.A.Password: hunter2", "x.tr181:1: expected \" = \" behind Device.A.Password"},
        {"x.tr181", "hunter2", "x.tr181:1: expected a path: there is no dot"},
        {"x.tr181", "hunter.2 = x", "x.tr181:1: what stands there is not the path of a parameter"},
        {"x.tr181", "Device.A.Key1 [hunter2] = x", "x.tr181:1: an unknown type or annotation"},
        {"x.tr181", "Device.A.Key1 [string hunter2] = x",
         "x.tr181:1: (hidden) is a second type, or an unknown annotation"},
        {"x.tr181", "Device.A.Key1 [string default=\"hunter2] = x",
         "x.tr181:1: expected a text in double quotes, without unknown escapes"},
    };
    for (const auto &row : cases) {
        try {
            take("none", row.text, row.file);
            ADD_FAILURE() << row.text;
        } catch (const FileError &error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

TEST_F(DumpTest, RefusesWhatHoldsNoGateway) {
    struct Case {
        std::string_view text;
        const char *message;
    };
    const Case cases[] = {
        {"[1, 2]", "x.json: no objects or values of a data model found in it"},
        {"{\"a\": {\"b\": \"c\"}}", "x.json: no objects or values of a data model found in it"},
        {R"({"Device.A.B": "x\u0000"})",
         "x.json: nothing in it can be taken in: left out, holds a NUL byte: 1, first Device.A.B"},
        {"{\n\"Device.A.B\": tru\n}", "x.json:2: not JSON at character 17"},
        {"{\n\"Device.A.B\": \"x\"", "x.json:2: the JSON ends in the middle"},
        {"\xef\xbb\xbf \n", "x.json: is empty"},
        {"", "x.json: is empty"},
        {"<html><body>log in first</body></html>",
         "x.json: is neither a gateway file nor CSV nor JSON, but XML, HTML or no text at all"},
        {std::string_view("\x1f\x8b\x08\0\x1d", 5),
         "x.json: is neither a gateway file nor CSV nor JSON, but XML, HTML or no text at all"},
        {"{\"Device.A.B\": null, \"definitions\": {}}",
         "x.json:1: a value is text, a number, a flag or {\"hex\": \"digits\"}"},
        {"{\"Device.A.B\": \"x\",\n\"definitions\": {\"Device.A.B\": \"unsignedInt\"}}",
         "x.json:1: Device.A.B: \"x\" is not of type unsignedInt"},
    };
    for (const Case &row : cases) {
        try {
            take("none", std::string(row.text), "x.json");
            ADD_FAILURE() << row.text;
        } catch (const FileError &error) {
            EXPECT_EQ(std::string(error.what()), row.message);
        }
        EXPECT_FALSE(fs::exists(location("none").storeFile()));
    }
}

TEST_F(DumpTest, TakesALongFileWithOwnHeadingsForADump) {
    std::string text = "path,value\nDevice.A.{i}.B,x\n";
    EXPECT_THROW(take("short", text, "x.csv"), FileError);
    for (int i = 0; i < 100; ++i) {
        text += "Device.A.C" + std::to_string(i) + ",x\n";
    }
    EXPECT_TRUE(take("long", text, "x.csv").starts_with("took in 100 of 101 values\n")) << "one odd path is left out";
}

// A quote that does not end swallows no rows, and is told with its line.
TEST_F(DumpTest, TellsAQuoteThatDoesNotEnd) {
    constexpr const char *kQuote =
        "\n  a quote that does not end, the file may be cut off or damaged there: 1, first line ";
    const struct {
        const char *rows, *report, *value;
    } cases[] = {
        {"Device.A.B,\"x\nDevice.A.C,y\nDevice.A.D,z\n", "took in 3 of 3 values%3", "x"},
        {"Device.A.C,y\nDevice.A.B,\"x\nDevice.A.D,\"z\"\n", "took in 3 of 3 values%4", "x"},
        {"\"Device.A.C\",\"y\"\n\"Device.A.B\",\"x\n\"Device.A.D\",\"z\"\n", "took in 3 of 3 values%4", "x"},
        {"\"Device.A.B,x\nDevice.A.C,y\nDevice.A.D,z", "took in 3 of 3 values%3", "x"},
        {"Device.A.C,y\nDevice.A.B,\"first\nsecond", "took in 2 of 2 values%4", "first\nsecond"},
        {"Device.A.B,\"say \"x\" and\nmore\"\nDevice.A.C,y\n", "took in 2 of 2 values", "say \"x\" and\nmore"},
    };
    for (const auto &[rows, expected, value] : cases) {
        const std::string gateway = "g" + std::to_string(rows - cases[0].rows);
        const std::string report = take(gateway, "Parameter,Value\n\n" + std::string(rows), "x.csv");
        std::string wanted = expected;
        if (const size_t mark = wanted.find('%'); mark != std::string::npos) {
            wanted.replace(mark, 1, kQuote);
        }
        EXPECT_EQ(report.substr(0, report.find("\n  this gateway")), wanted) << rows;
        setenv("CALTOFAL_GATEWAY", gateway.c_str(), 1);
        EXPECT_EQ(valueOf("Device.A", "B"), value) << rows;
    }
}

TEST_F(DumpTest, ReadsAFileThatEndsInAComment) {
    for (const char *text : {"#", "# a\n# b", "@capture", "# a\n@capture\n# b"}) {
        const bool capture = std::string_view(text).find('@') != std::string_view::npos;
        try {
            EXPECT_TRUE(contentOf(text, "x", FileFormat::Gateway).entries.empty()) << text;
            EXPECT_FALSE(capture) << text;
        } catch (const FileError &) {
            EXPECT_TRUE(capture) << text << ": one without anything in it is not a gateway's";
        }
    }
}

TEST_F(DumpTest, SaysWhyAPageOfAnotherMakersGatewayIsEmpty) {
    take("older", "Parameter,Value\nInternetGatewayDevice.DeviceInfo.ModelName,x\n", "older");
    take("other", "Parameter,Value\nDevice.DeviceInfo.ModelName,x\n", "other");
    const struct {
        const char *gateway, *object, *reason;
    } cases[] = {
        {"older", "Device.WiFi", "Device.WiFi: no such object; this gateway's model is TR-098"},
        {"other", "Device.X_ZINTU_CurrentNetwork", "no such object; this gateway is of another maker"},
        {"other", "Device.WiFi", ""},
        {"lab", "Device.WiFi", ""},
    };
    for (const auto &row : cases) {
        setenv("CALTOFAL_GATEWAY", row.gateway, 1);
        EXPECT_EQ(cal_getValue(&Message::get(kLeafGet, row.object)->header), -202);
        const std::string reason = cal_sandboxReason();
        EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
        EXPECT_EQ(reason.find(';') != std::string::npos, *row.reason != '\0') << reason;
    }
}

namespace {

// An ACS's export of a hundred thousand values.
std::string largeExport() {
    std::string text = "Parameter,Object,Writable,Value,Value type\n";
    for (int host = 1; host <= 2000; ++host) {
        const std::string path = "Device.Hosts.Host." + std::to_string(host);
        text += path + ",true,false,,\n";
        for (int i = 0; i < 50; ++i) {
            text += path + ".X_ACME_" + std::to_string(i) + ",false,true,\"value " + std::to_string(i) +
                    ", \"\"x\"\"\",xsd:string\n";
        }
    }
    return text;
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

TEST_F(DumpTest, TakesAHundredThousandValuesInTwoSeconds) {
    const std::string text = largeExport();
    [[maybe_unused]] const double before = cpuSeconds();
    EXPECT_TRUE(take("large", text, "large.csv").starts_with("took in 100000 of 100000 values\n  this gateway"));
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) // an emulator or a sanitizer takes its own time
    EXPECT_LT(cpuSeconds() - before, 2.0);
#endif
    EXPECT_EQ(valueOf("Device.Hosts.Host.2000", "X_ACME_49"), "?-202") << "in another gateway";
    setenv("CALTOFAL_GATEWAY", "large", 1);
    EXPECT_EQ(valueOf("Device.Hosts.Host.2000", "X_ACME_49"), "value 49, \"x\"");
}

TEST_F(DumpTest, LetsInstancesBeAddedToTheTablesOfOthers) {
    take("other",
         "Parameter,Object,Writable,Value\nDevice.NAT.PortMapping,true,true,\nDevice.X_ACME.Rule,true,true,\n"
         "Device.X_ACME.Rule.3.Name,false,true,first\nDevice.X_ACME.Rule.3.Stats.Hits,false,false,7\n"
         "Device.X_ACME.Rule.3.Part.1.Id,false,true,x\n",
         "other.csv");
    setenv("CALTOFAL_GATEWAY", "other", 1);
    const auto message = Message::set();
    message->with("Device.NAT.PortMapping", kAdd, {{"ExternalPort", "80"}});
    message->with("Device.X_ACME.Rule", kAdd, {{"Name", "second"}});
    ASSERT_EQ(cal_setValue(&message->header), 0) << cal_sandboxReason();
    EXPECT_EQ(valueOf("Device.NAT.PortMapping.1", "Protocol"), "TCP") << "as in the public model";
    EXPECT_EQ(valueOf("Device.X_ACME.Rule.4", "Name"), "second") << "like the one that is there";
    EXPECT_EQ(valueOf("Device.X_ACME.Rule.4.Stats", "Hits"), "");
    EXPECT_EQ(valueOf("Device.X_ACME.Rule.4.Part.1", "Id"), "?-202") << "but its own tables are empty";
}
