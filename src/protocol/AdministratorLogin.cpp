#include "protocol/AdministratorLogin.h"

void RunAdministratorLogin(const QString&, QString&, LoginOutcome&)
{
    throw LoginTransportError("stub");
}
