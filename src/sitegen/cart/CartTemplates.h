#pragma once
// The cart templates held in the program (their tags are the cart vocabulary of TSiteCartProducer).
#include <QString>

// The standard cart page's body: the checkout form and the script that writes the cart table from the cookie.
QString StandardCartTemplate();
// The ASP cart page: server-side script that keeps the cart in the session and writes the cart table.
QString ASPCartTemplate();
// The fixed script of the product pages.
QString ProductHeaderScriptTemplate();
// The standard cart page's script file.
QString CartHeaderScriptTemplate();
