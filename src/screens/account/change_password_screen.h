#pragma once
// The change-password screen (route "/changePassword"): a new password, twice, for the signed-in
// account. A successful change is confirmed in a dialog, after which the screen closes.

#include "common/base_state.h"

#include <QCoroTask>

namespace ostrel {

class ChangePasswordScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY confirmPasswordChanged)
    Q_PROPERTY(bool isChangingPassword READ isChangingPassword NOTIFY isChangingPasswordChanged)
    // The field that has (or was last asked to take) the keyboard focus. The page writes it when the user
    // moves the focus and follows focusRequested.
    Q_PROPERTY(Field focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

public:
    enum class Field { None, NewPassword, ConfirmPassword };
    Q_ENUM(Field)

    static constexpr int minimumPasswordLength = 6;

    using BaseState::BaseState;

    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &password);
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &password);
    bool isChangingPassword() const { return m_isChangingPassword; }
    Field focusedField() const { return m_focusedField; }
    void setFocusedField(Field field);

    Q_INVOKABLE void confirmButtonClicked();

signals:
    void newPasswordChanged();
    void confirmPasswordChanged();
    void isChangingPasswordChanged();
    void focusedFieldChanged();
    // The page moves the keyboard focus to `field`.
    void focusRequested(ostrel::ChangePasswordScreenState::Field field);

private:
    // The first failing check moves the focus (and may explain itself in a dialog); false then.
    bool validate(const QString &password, const QString &confirmation);
    QCoro::Task<> explainMismatch();
    QCoro::Task<> changePassword(QString password);
    void requestFocus(Field field);
    void setChangingPassword(bool changing);

    QString m_newPassword;
    QString m_confirmPassword;
    bool m_isChangingPassword = false;
    Field m_focusedField = Field::None;
};

} // namespace ostrel
