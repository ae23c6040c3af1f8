#pragma once
// The form shared by the two referral-code screens: one field for a code of a-z, 0-9 and "_", at most 25
// characters, and one button that sends it. Each screen gives its own minimum length, facade operation,
// texts and service error codes; both close on success and explain every refusal in an error dialog.
//
//     BindReferralCodeScreenState::BindReferralCodeScreenState(QObject *parent)
//         : ReferralCodeFormState({.minimumLength = 6, ...}, parent) {}

#include "common/base_state.h"

#include <QCoroTask>
#include <optional>

namespace ostrel {

// What sets the two screens' forms apart, besides their facade operation. Texts are catalogue keys.
struct ReferralCodeRules {
    int minimumLength = 1;
    const char *minimumLengthText = nullptr;
    const char *maximumLengthText = nullptr;
    // Declined, refused with an error code the screen does not word itself, or failed otherwise.
    const char *failureText = nullptr;
    // The service's error codes the screen words itself, with their texts.
    QList<std::pair<QString, const char *>> errorTexts;
};

class ReferralCodeFormState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The referral-code form is the base of the referral-code screens")
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isSubmittingChanged)

public:
    static constexpr int maximumCodeLength = 25;

    explicit ReferralCodeFormState(ReferralCodeRules rules, QObject *parent = nullptr);

    QString code() const { return m_code; }
    // What the user typed or pasted: characters outside a-z, 0-9 and "_" are dropped (upper-case letters
    // too, they are not converted) and the rest is cut at the maximum length.
    void setCode(const QString &typed);
    int maximumLength() const { return maximumCodeLength; }
    bool isSubmitting() const { return m_isSubmitting; }

    // The button: cleans the code, checks its length, and sends it.
    Q_INVOKABLE void submit();

    // The text without blanks at its ends and without the characters a code cannot hold.
    static QString cleaned(const QString &text);

signals:
    void codeChanged();
    void isSubmittingChanged();
    // The page gives the field the keyboard focus.
    void focusRequested();

protected:
    // Sets the field's text as it is, without the input filter (a code prefilled from the account, the
    // cleaned code).
    void setCodeAsIs(const QString &text);

    // The screen's facade operation: true when the service took the code; raises the service's refusal.
    virtual QCoro::Task<bool> send(QString code) = 0;

private:
    QCoro::Task<> sendAndClose(QString code);
    void refuseLength(const QString &code, const char *textKey);
    void showError(const char *textKey);
    // The screen's text for the service's refusal with `errorCode`.
    const char *refusalText(const QString &errorCode) const;
    void setSubmitting(bool submitting);

    const ReferralCodeRules m_rules;
    QString m_code;
    bool m_isSubmitting = false;
};

} // namespace ostrel
