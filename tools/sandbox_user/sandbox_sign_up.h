#pragma once
// A new account of the local sandbox, signed up through the client's facade as a first run would leave it
// (tokens in the credential store, the account and the chosen region in the settings), for the scripts
// that drive a signed-in client: scripts/bench --tunnel, scripts/faults and scripts/soak. The sandbox is
// the first host of OSTREL_API_HOSTS; its codes page gives the e-mail code.
//
//     const int status = co_await signUpAndSelect(QStringLiteral("us-free"));

#include <QCoroTask>
#include <QString>

namespace ostrel::tools {

// The newest e-mail code the sandbox sent to `email`, from its codes page (empty when there is none).
QCoro::Task<QString> registrationCode(QString email);

// Initialises the facade, signs up a new account and selects the region `idname`. Completes with 0, or
// with the step that failed: 2 the code was not sent, 3 the registration failed, 4 no such region.
QCoro::Task<int> signUpAndSelect(QString idname);

} // namespace ostrel::tools
