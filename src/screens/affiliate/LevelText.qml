import QtQuick
import Ostrel

// An affiliate level as text: 1st, 2nd, 3rd, 4th, ...
Text {
    property int level: 0

    text: {
        AffiliateTexts.language; // evaluated again after a language change
        return AffiliateTexts.level(level);
    }
}
