// Speed of the seven name routes, each way, over 100,000 typical names of
// each script, against copying the same bytes.
#include "EncodingChoices.h"
#include "NameRoutes.h"

#include <QByteArray>
#include <QList>

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

constexpr int NameCount = 100000;

// Words players put in their names, per script; names are made of one to
// three of them and a number now and then, 5 to 20 characters long.
QList<QByteArray> WordsFor(quint16 codePage)
{
    // Six code pages have words of their own script; any other value falls through to the Cyrillic
    // list, with one Latin name among them.
    switch (codePage) {
    case 850:
        return {"Jürgen", "François", "Zoë", "Müller", "Ángel", "Peña", "Björk", "Renée", "Łoïc"};
    case 932:
        return {"テスト", "山田", "太郎", "さくら", "ｶﾀｶﾅ", "勇者", "ゆうき", "Player"};
    case 936:
        return {"王小明", "李", "张伟", "玩家", "龙", "高手", "Xiao"};
    case 865:
        return {"Åsa", "Øystein", "Ærlig", "Bjørn", "Søren", "Hægstad", "Lars"};
    case 852:
        return {"Łukasz", "Żółć", "Grzegorz", "Brzęczyszczykiewicz", "Ania", "Ść", "Dvořák"};
    case 949:
        return {"김철수", "괌", "박지성", "이영희", "게이머", "최고", "덧"};
    default:
        return {"Игрок", "Дмитрий", "Привет", "Ёжик", "Саша", "Володя", "Щука", "Bob"};
    }
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Zoë" is four
// bytes, but the second byte of "ë" is skipped, which gives 3.
qsizetype CharacterCount(const QByteArray &text)
{
    qsizetype n = 0;
    for (char c : text) {
        n += (quint8(c) & 0xC0) != 0x80;
    }
    return n;
}

QList<QByteArray> TypicalNames(quint16 codePage)
{
    const QList<QByteArray> words = WordsFor(codePage);
    // The seed depends on the code page alone, so a script gets the same names on every run and
    // its timings can be compared.
    std::mt19937 random(codePage + 1);
    QList<QByteArray> names;
    names.reserve(NameCount);
    // A name outside the length range is dropped and drawn again, so the loop ends with exactly
    // NameCount names, however many draws that takes.
    while (names.size() < NameCount) {
        QByteArray name = words[random() % words.size()];
        // Adds 0, 1 or 2 further words, each after a space.
        for (unsigned extra = random() % 3; extra > 0; --extra) {
            name += ' ' + words[random() % words.size()];
        }
        if (random() % 3 == 0) {
            name += ' ' + QByteArray::number(random() % 100);
        }
        const qsizetype length = CharacterCount(name);
        // The limits are in characters, not bytes: "李" alone has 1 and is dropped, while "Дмитрий"
        // has 7 and stays, though it takes 14 bytes.
        if (length >= 5 && length <= 20) {
            names.append(name);
        }
    }
    return names;
}

struct TRouteData
{
    QList<QByteArray> Texts;
    QList<QByteArray> Raw;
};

// Builds the names of a code page at the first request and keeps them for the rest of the run. The
// returned reference stays valid when other code pages are added later, because a std::map does
// not move its elements.
const TRouteData &DataFor(quint16 codePage)
{
    static std::map<quint16, TRouteData> cache;
    auto found = cache.find(codePage);
    if (found == cache.end()) {
        TRouteData data;
        data.Texts = TypicalNames(codePage);
        for (const QByteArray &text : data.Texts) {
            data.Raw.append(DisplayTextToName(codePage, text));
        }
        found = cache.emplace(codePage, std::move(data)).first;
    }
    return found->second;
}

void Load(benchmark::State &state, quint16 codePage)
{
    // Fetched before the timed loop, so building the names is not part of the measurement.
    const QList<QByteArray> &raw = DataFor(codePage).Raw;
    for (auto _ : state) {
        for (const QByteArray &name : raw) {
            // Without DoNotOptimize the unused result could let the compiler drop the conversion.
            benchmark::DoNotOptimize(NameToDisplayText(codePage, name));
        }
    }
    // One iteration converts the whole list, so the item rate reads as names per second.
    state.SetItemsProcessed(state.iterations() * raw.size());
}

void Save(benchmark::State &state, quint16 codePage)
{
    const QList<QByteArray> &texts = DataFor(codePage).Texts;
    for (auto _ : state) {
        for (const QByteArray &name : texts) {
            benchmark::DoNotOptimize(DisplayTextToName(codePage, name));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

// What any route costs at least: a new buffer holding the same bytes.
void Copy(benchmark::State &state, quint16 codePage)
{
    const QList<QByteArray> &texts = DataFor(codePage).Texts;
    for (auto _ : state) {
        for (const QByteArray &name : texts) {
            benchmark::DoNotOptimize(QByteArray(name.constData(), name.size()));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

// The initializer runs before main, so the benchmarks are registered by the time BENCHMARK_MAIN
// looks for them. Each encoding gets a Load, a Save and a Copy entry, told apart by its key.
const bool Registered = [] {
    for (const TEncodingChoice &choice : EncodingChoices) {
        const std::string key = choice.Key;
        benchmark::RegisterBenchmark(("Load/" + key).c_str(), Load, choice.CodePage)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Save/" + key).c_str(), Save, choice.CodePage)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Copy/" + key).c_str(), Copy, choice.CodePage)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
