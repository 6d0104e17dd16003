#pragma once
// The web addresses the game opens, kept as settings in this one place. Each
// address has a key in the settings store: a non-empty text stored under it
// wins, otherwise the default of the table in SiteAddress.cpp is used. A build
// or a tester points the game elsewhere by writing the key, not by editing code.

#include <string>

enum class SiteAddress {
    officialSite,      // the tower's official mobile site (title button 13)
    walkthroughSearch, // the walkthrough search page of the in-game web view
    storePageFirst,    // the store page of the maker's first other game (HUD promotion 14)
    storePageSecond,   // the store page of the maker's second other game (HUD promotion 15)
    hintShareLink,     // the link the hint panel's invitation ends with
};

namespace SiteAddresses {

// The settings key of an address.
const char* key(SiteAddress address);
const char* defaultValue(SiteAddress address);
// The address to open: the stored setting, else the default.
std::string get(SiteAddress address);

} // namespace SiteAddresses
