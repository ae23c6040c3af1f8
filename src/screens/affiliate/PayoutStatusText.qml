import QtQuick
import Ostrel

// A payout or commission status in its text and colour (size 13). `status` is the value's name
// ("Pending", "Processing", "Completed", "Cancelled", "Failed"); empty means none ("Unknown").
Text {
    id: label

    property string status: ""
    readonly property color defaultColor: Theme.textPrimary

    font.pixelSize: Theme.fontSmall
    text: {
        AffiliateTexts.language; // evaluated again after a language change
        return AffiliateTexts.statusText(status);
    }
    color: {
        const c = AffiliateTexts.statusColor(status);
        return c.a === 0 ? defaultColor : c;
    }
}
