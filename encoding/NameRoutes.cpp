#include "NameRoutes.h"

#include "CentralEuropeanForm.h"
#include "CodePageConversion.h"
#include "EncodingChoices.h"
#include "KoreanForm.h"
#include "RussianForm.h"

// The Russian form is tested first, then the Central European and Korean
// forms; every other value is a plain code page.
QByteArray NameToDisplayText(quint16 codePage, QByteArrayView rawName)
{
    if (rawName.isEmpty()) {
        return {};
    }
    if (codePage == RussianGameForm) {
        return RussianToUTF8(rawName);
    }
    if (codePage == CentralEuropeanCodePage) {
        return MHToLat2(rawName);
    }
    if (codePage == KoreanCodePage) {
        return MHToKor(rawName);
    }
    return CodePageToUTF8(codePage, rawName);
}

QByteArray DisplayTextToName(quint16 codePage, QByteArrayView displayText)
{
    if (displayText.isEmpty()) {
        return {};
    }
    if (codePage == RussianGameForm) {
        return RussianToMH(displayText);
    }
    if (codePage == CentralEuropeanCodePage) {
        return Lat2ToMH(displayText);
    }
    if (codePage == KoreanCodePage) {
        return KorToMH(displayText);
    }
    return UTF8ToCodePage(codePage, displayText);
}
