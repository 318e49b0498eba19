/*
 * Runs the same two result rows through the CSV, JSON and text writers and compares the whole
 * output with literal text. Write builds a ListingClock and a heading, gets a writer for the
 * format, feeds it both rows and ends it; Captured supplies the stream and returns the bytes from
 * memory. The instants are reckoned from midnight of the zone's standard time, so one pair of rows
 * serves zones with a known offset, without one, and UTC display. A writer needs its End call
 * after the last row, since that closes the JSON array and object.
 */
#include "cli/result_writer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "command_kit/output_sink.hpp"

namespace tide {
namespace {

// Runs `write` against an OutputStream into memory and returns the bytes.
template <typename Write>
std::string Captured(Write write) {
  MemoryOutput sink;
  {
    // The inner block ends the stream's life before the sink is read, and the flush comes first so
    // that nothing written is still held in the stream.
    OutputStream out(sink);
    write(out);
    out.Flush();
  }
  return sink.Bytes();
}

// The instant of 2026-07-01 00:00 in the zone's standard time.
UtcSecond July1(const DisplayZone& zone) {
  // Subtracting the offset turns the zone's reading into UTC: at -5 hours, midnight becomes 05:00
  // UTC. Without a known offset the reading is taken for UTC itself.
  return UtcSecond(std::chrono::seconds(SecondsFromCivil({{2026, 7, 1}, 0, 0, 0}) -
                                        zone.StandardOffset().value_or(0)));
}

// The instant `hours` after July1(zone).
UtcInstant July1Plus(const DisplayZone& zone, double hours) {
  return UtcInstant(July1(zone)) + UtcHours(hours);
}

std::string Write(OutputFormat format, ResultKind kind, const DisplayZone& zone, bool current) {
  const ListingClock times(July1(zone), zone);
  return Captured([&](OutputStream& out) {
    const ResultHeading heading{"CHARLESTON \"OFF\" SUMTER", current, current ? "knots" : "feet",
                                kind};
    // The writer lives only inside this lambda, so it is gone before Captured flushes the stream
    // it writes to.
    auto writer = MakeResultWriter(format, out, heading, times);
    // 06:39:29.99: to the second 06:39:30, to the minute 06:39 (the dialog's
    // 0.00833-hour addend does not reach the next minute); 12:00:00.4 is 12:00:00.
    writer->Row(
        ResultRow{July1Plus(zone, 6 + 39.0 / 60 + 29.99 / 3600), 1.23449, -0.5, 0.25, "max flood"});
    // The small negative value rounds to zero at the decimals shown, and the expected texts have
    // it without a minus sign; -1.0004 keeps its sign as -1.000.
    writer->Row(
        ResultRow{July1Plus(zone, 12 + 0.4 / 3600), -0.0001, 0, -1.0004, "slack (flood to ebb)"});
    writer->End();
  });
}

TEST(CsvWriter, WritesAHeaderAndRecordsEndedByCrLf) {
  const DisplayZone zone = DisplayZone::StationTime(-5 * 3600);
  EXPECT_EQ(Write(OutputFormat::Csv, ResultKind::Events, zone, true),
            "time,value,event\r\n"
            "2026-07-01T06:39:30-05:00,1.234,max flood\r\n"
            "2026-07-01T12:00:00-05:00,0.000,slack (flood to ebb)\r\n");
  EXPECT_EQ(Write(OutputFormat::Csv, ResultKind::Values, zone, false),
            "time,value\r\n"
            "2026-07-01T06:39:30-05:00,1.234\r\n"
            "2026-07-01T12:00:00-05:00,0.000\r\n");
  // The zone shows UTC but still carries a standard offset of -5 hours, so the rows count from
  // 05:00 UTC and 06:39:30 comes out as 11:39:30Z.
  EXPECT_EQ(Write(OutputFormat::Csv, ResultKind::Derivatives, DisplayZone::Utc(-5 * 3600), false),
            "time,value,rate,acceleration\r\n"
            "2026-07-01T11:39:30Z,1.234,-0.500,0.250\r\n"
            "2026-07-01T17:00:00Z,0.000,0.000,-1.000\r\n");
}

TEST(JsonWriter, WritesOneObjectWithTheCsvFieldNames) {
  // With no offset known, the times carry no suffix at all, neither an offset nor Z, and the zone
  // is named in words. The quotes inside the station name must come out escaped.
  EXPECT_EQ(
      Write(OutputFormat::Json, ResultKind::Events, DisplayZone::StationTime(std::nullopt), true),
      "{\"station\":\"CHARLESTON \\\"OFF\\\" SUMTER\",\"kind\":\"current\",\"units\":"
      "\"knots\",\"timeZone\":\"local standard time\",\"events\":[\n"
      "{\"time\":\"2026-07-01T06:39:30\",\"value\":1.234,\"event\":\"max flood\"},\n"
      "{\"time\":\"2026-07-01T12:00:00\",\"value\":0.000,\"event\":\"slack (flood to "
      "ebb)\"}\n]}\n");
  EXPECT_EQ(Write(OutputFormat::Json, ResultKind::Derivatives, DisplayZone::Utc(0), false),
            "{\"station\":\"CHARLESTON \\\"OFF\\\" SUMTER\",\"kind\":\"tide\",\"units\":\"feet\","
            "\"timeZone\":\"UTC\",\"values\":[\n"
            "{\"time\":\"2026-07-01T06:39:30Z\",\"value\":1.234,\"rate\":-0.500,"
            "\"acceleration\":0.250},\n"
            "{\"time\":\"2026-07-01T12:00:00Z\",\"value\":0.000,\"rate\":0.000,"
            "\"acceleration\":-1.000}\n]}\n");
}

// End follows with no Row before it, so the array must close directly as [] without the line
// breaks that otherwise surround the rows.
TEST(JsonWriter, AnEmptyListIsAnEmptyArray) {
  const DisplayZone zone = DisplayZone::Utc(0);
  const ListingClock times(July1(zone), zone);
  const std::string json = Captured([&](OutputStream& out) {
    MakeResultWriter(OutputFormat::Json, out, {"S", false, "metres", ResultKind::Values}, times)
        ->End();
  });
  EXPECT_EQ(json,
            "{\"station\":\"S\",\"kind\":\"tide\",\"units\":\"metres\",\"timeZone\":\"UTC\","
            "\"values\":[]}\n");
}

TEST(TextWriter, AlignsTimesValuesAndEventsUnderTheirHeadings) {
  // Text cuts times to the minute and shows the main value to two decimals, where CSV gives
  // seconds and three. The value's heading and figures end in the same column: 23 characters of
  // time with an offset, or 16 without, then 10 for the value.
  EXPECT_EQ(
      Write(OutputFormat::Text, ResultKind::Events, DisplayZone::StationTime(-5 * 3600), true),
      "CHARLESTON \"OFF\" SUMTER\n"
      "Maximum floods and ebbs and slack water in knots, times in UTC-05:00\n"
      "\n"
      "time                      current  event\n"
      "2026-07-01 06:39 -05:00      1.23  max flood\n"
      "2026-07-01 12:00 -05:00      0.00  slack (flood to ebb)\n");
  EXPECT_EQ(Write(OutputFormat::Text, ResultKind::Derivatives,
                  DisplayZone::StationTime(std::nullopt), false),
            "CHARLESTON \"OFF\" SUMTER\n"
            "Heights in feet, rate in feet per hour, acceleration in feet per hour squared, "
            "times in local standard time\n"
            "\n"
            "time                height      rate    accel.\n"
            "2026-07-01 06:39      1.23    -0.500     0.250\n"
            "2026-07-01 12:00      0.00     0.000    -1.000\n");
}

}  // namespace
}  // namespace tide
