/*
 * Gathers the result of a match into a PlayReport and writes it as JSON. Of() reads the chart, the
 * context and the match data once and copies what it needs, so the report can be written later by
 * the ToJson methods without them. The two helpers convert match types that are written field by
 * field here. Keys are written in the order of the calls, so moving a line changes the printed
 * document.
 */
#include "app/Play/PlayReport.h"

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "rhythm_engine/Rhythm/Core/PlayableNotes.h"

namespace app {

namespace {

engine::Json MaxScoreJson(const Match::MaxScoreResult& result) {
    engine::JsonWriter writer;
    writer.Write("TotalTileCount", result.TotalTileCount);
    writer.Write("RegularTileCount", result.RegularTileCount);
    writer.Write("SpacebarTileCount", result.SpacebarTileCount);
    writer.Write("LongTileCount", result.LongTileCount);
    writer.Write("RegularTileMaxScore", result.RegularTileMaxScore);
    writer.Write("SpacebarTileMaxScore", result.SpacebarTileMaxScore);
    writer.Write("LongTileBonusScore", result.LongTileBonusScore);
    writer.Write("TotalMaxScore", result.TotalMaxScore);
    return writer.TakeValue();
}

engine::Json RankJson(const Match::RankData& row) {
    engine::JsonWriter writer;
    writer.Write("Rank", row.Rank);
    writer.Write("PlayerName", row.PlayerName);
    writer.Write("PlayerIndex", row.PlayerIndex);
    writer.Write("Score", row.Score);
    writer.Write("IsPlayer", row.IsPlayer);
    writer.Write("Streak", row.Streak);
    writer.Write("PerfectHits", row.PerfectHits);
    writer.Write("GreatHits", row.GreatHits);
    writer.Write("CoolHits", row.CoolHits);
    writer.Write("MissHits", row.MissHits);
    writer.Write("UserAvatar", row.UserAvatar);
    writer.Write("Level", row.Level);
    return writer.TakeValue();
}

}  // namespace

// The reasons are a list of pairs in the struct and become one object keyed by reason, with zero
// counts kept.
void PlayChartSummary::ToJson(engine::JsonWriter& writer) const {
    writer.Write("songName", songName);
    writer.Write("notes", notes);
    writer.Write("notesByKind", notesByKind);
    writer.Write("shadowNotes", shadowNotes);
    writer.Write("scheduledNotes", scheduledNotes);
    engine::Json ignored = engine::Json::object();
    for (const auto& [reason, count] : ignoredNotes)
        ignored[reason] = count;
    writer.Write("ignoredNotes", ignored);
    writer.Write("audioLength", audioLength);
    writer.Write("silentAudio", silentAudio);
}

void PlayPlayerTotals::ToJson(engine::JsonWriter& writer) const {
    writer.Write("score", score);
    writer.Write("perfectHits", perfectHits);
    writer.Write("greatHits", greatHits);
    writer.Write("coolHits", coolHits);
    writer.Write("missHits", missHits);
    writer.Write("judgedNotes", judgedNotes);
    writer.Write("bestStreak", bestStreak);
}

void PlayReport::ToJson(engine::JsonWriter& writer) const {
    writer.Write("chart", chart);
    writer.Write("maxScore", MaxScoreJson(maxScore));
    writer.Write("player", player);
    // An array, so the rows keep the order the match data gave them.
    engine::Json rows = engine::Json::array();
    for (const Match::RankData& row : ranking)
        rows.push_back(RankJson(row));
    writer.Write("ranking", rows);
    // Keyed by name: two entries with the same name would leave only the later count, so names
    // must be unique. The effects below follow the same rule.
    engine::Json counts = engine::Json::object();
    for (const auto& [name, count] : events)
        counts[name] = count;
    writer.Write("events", counts);
    engine::Json played = engine::Json::object();
    for (const auto& [name, count] : effects)
        played[name] = count;
    writer.Write("effects", played);
    writer.Write("stage", stage);
    writer.Write("seed", seed);
    writer.Write("fps", fps);
    writer.Write("frames", frames);
    writer.Write("songTime", songTime);
    writer.Write("endState", endState);
}

// Call it once the song is loaded into the context, and at the end of the match for final scores.
// The lists are taken by value and moved into the report. The stage trace, like the run's own
// fields, stays at its default until the caller sets it.
PlayReport PlayReport::Of(const Rhythm::SongDataContainer& chart, const Rhythm::RhythmContext& context,
                          float audioLength, bool silentAudio,
                          std::vector<std::pair<std::string, int32_t>> events,
                          std::vector<std::pair<std::string, int32_t>> effects, int32_t bestStreak) {
    PlayReport report;
    // A chart without song metadata reports an empty name.
    report.chart.songName = chart.songMeta ? chart.songMeta->songName : "";
    report.chart.notes = static_cast<int32_t>(chart.notes.size());
    // The map creates a missing type at 0, so only types found in the chart are listed.
    for (const auto& note : chart.notes)
        ++report.chart.notesByKind[note->type];
    // The context's count includes the match's added copies, so the difference is the number
    // added: 120 loaded from a file of 100 gives 20.
    const int32_t loaded = context.songNotes() ? context.songNotes()->noteCount() : 0;
    report.chart.shadowNotes = loaded - report.chart.notes;
    const Rhythm::PlayableNotes& playable = context.playableNotes();
    report.chart.scheduledNotes = playable.playableCount();
    // Adds an entry for each listed fault even when its count is 0, so the reasons do not vary
    // from chart to chart.
    for (const Rhythm::NoteFault fault : Rhythm::kNoteFaults)
        report.chart.ignoredNotes.emplace_back(Rhythm::ToString(fault), playable.CountOf(fault));
    report.chart.audioLength = audioLength;
    report.chart.silentAudio = silentAudio;
    // Without match data the scores, hits and ranking keep their defaults of zero and empty, while
    // the rest of the report is still filled in.
    if (const auto matchData = Match::CVPExtensions::cvpMatchData(context)) {
        // The maximum is present only after it has been calculated; until then the default result
        // stays.
        if (matchData->MaxScore()) report.maxScore = *matchData->MaxScore();
        report.player.score = matchData->score();
        report.player.perfectHits = matchData->PerfectHits();
        report.player.greatHits = matchData->GreatHits();
        report.player.coolHits = matchData->CoolHits();
        report.player.missHits = matchData->MissHits();
        // A miss is a judgement too: 40 perfect, 10 great, 5 cool and 3 missed make 58.
        report.player.judgedNotes = report.player.perfectHits + report.player.greatHits +
                                    report.player.coolHits + report.player.missHits;
        report.ranking = matchData->GetRankingData();
    }
    // Comes from the caller's event count rather than the match data, so it is set outside the
    // block above.
    report.player.bestStreak = bestStreak;
    report.events = std::move(events);
    report.effects = std::move(effects);
    report.songTime = context.audioTime();
    report.endState = context.GameState();
    return report;
}

}  // namespace app
