/*
 * Each getter reads the attached account's setting afresh on every call and returns an empty
 * string when no account is attached.
 */
#include "TMerchant.h"

#include "TCustomerMgt.h"

QString TMerchant::Name() const { return m_account ? m_account->MerchantName() : QString(); }
QString TMerchant::EmailAddress() const { return m_account ? m_account->EmailAddress() : QString(); }
QString TMerchant::RegistrationID() const { return m_account ? m_account->RegistrationID() : QString(); }
