#include "game/panels/SiteAddress.h"

#include "engine/storage/SettingsStore.h"

namespace {

struct AddressSetting {
    SiteAddress address;
    const char* key;
    const char* defaultValue;
};

// A new enum value needs a row here, as setting() answers with the first row for any address it
// cannot find.
const AddressSetting kAddresses[] = {
    {SiteAddress::officialSite, "siteAddressOfficial", "https://www.halvard-tower.example/sp/"},
    {SiteAddress::walkthroughSearch, "siteAddressWalkthrough",
     "https://www.halvard-tower.example/escape/walkthrough/search"},
    {SiteAddress::storePageFirst, "siteAddressStoreFirst",
     "https://store.halvard-games.example/apps/lighthouse"},
    {SiteAddress::storePageSecond, "siteAddressStoreSecond",
     "https://store.halvard-games.example/apps/clocktower"},
    {SiteAddress::hintShareLink, "siteAddressHintShare",
     "https://share.halvard-games.example/sns/send.php?appod=KV5130&k=tw"},
};

const AddressSetting& setting(SiteAddress address) {
    for (const auto& s : kAddresses)
        if (s.address == address) return s;
    return kAddresses[0];
}

} // namespace

namespace SiteAddresses {

const char* key(SiteAddress address) {
    return setting(address).key;
}

const char* defaultValue(SiteAddress address) {
    return setting(address).defaultValue;
}

std::string get(SiteAddress address) {
    std::string stored = engine::SettingsStore::getInstance()->getString(key(address));
    return stored.empty() ? defaultValue(address) : stored;
}

} // namespace SiteAddresses
