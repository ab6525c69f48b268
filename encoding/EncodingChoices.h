// The seven encodings a score file's names can be in, in the order of the
// editor's encoding selector.
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <array>

struct TEncodingChoice
{
    const char *Caption; // as shown in the selector (English)
    quint16 CodePage;    // 0 marks the Russian game form
    const char *Key;     // the name the command-line tool takes
};

// Code page value 0 is the Russian game form; 852 and 949 are the Central
// European and Korean game forms; every other value is a plain code page.
inline constexpr quint16 RussianGameForm = 0;
inline constexpr quint16 CentralEuropeanCodePage = 852;
inline constexpr quint16 KoreanCodePage = 949;

inline constexpr std::array<TEncodingChoice, 7> EncodingChoices{{
    {"Western European", 850, "western"},
    {"Japanese", 932, "japanese"},
    {"Chinese", 936, "chinese"},
    {"Swedish", 865, "swedish"},
    {"Central European", CentralEuropeanCodePage, "central-european"},
    {"Korean", KoreanCodePage, "korean"},
    {"Russian", RussianGameForm, "russian"},
}};

// The choice whose Key equals key, or nullptr.
const TEncodingChoice *FindEncodingChoice(QStringView key);
