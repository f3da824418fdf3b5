/// The changes of the company's customer companies that the customer list makes: each goes to the server
/// first and reaches the site data's list only when the server takes it.
#pragma once

#include "base/message_id.h"
#include "server/site_server_data.h"

#include <optional>
#include <variant>

namespace kestrane {

inline constexpr int kMaxCustomerNameLength = 30;

/// The rows whose NAME holds the filter, case-sensitive; every row for an empty filter. In list order.
std::vector<const CustomerCompanyRow*> FilterCustomers(const CustomerCompanyList& list,
                                                       const QString& filter);

/// Why a new name is refused: empty (nothing to say), too long, or another company's.
enum class CustomerRefusal { Empty, TooLong, Duplicate, ServerFailed };
/// Inserts a customer of the user's company on the server, then into the list in NAME order; its ID.
std::variant<int, CustomerRefusal> AddCustomer(SiteServerData& data, const QString& name);
/// Renames a customer: message 3 when another company has the name; false for a server that refused it.
std::variant<bool, Message> RenameCustomer(SiteServerData& data, int id, const QString& name);
bool SetCustomerNote(SiteServerData& data, int id, const QString& note);
bool DeleteCustomer(SiteServerData& data, int id);

} // namespace kestrane
