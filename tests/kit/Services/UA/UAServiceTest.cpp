/*
 * Checks how a campaign name is sorted into a type and how that type reaches analytics events. The
 * service asks for the attribution at the time of the call, so changing it changes the next
 * answer. The event builder adds the type after the kit is marked initialized.
 */
#include <gtest/gtest.h>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/UA/UAService.h"
#include "platform/attribution/Adjust.h"
#include "tests/support/World.h"

namespace {

using kit::CampaignType;

attribution::AdjustAttribution Attributed(const std::string& campaign) {
    attribution::AdjustAttribution a;
    a.network = "net";
    a.campaign = campaign;
    return a;
}

TEST(UAServiceTest, CampaignNamesClassify) {
    // Case does not matter, but the marker needs its underscores: "_cpi_" matches and a bare "cpi"
    // is Unknown. Names with two markers pin which type wins, and an empty name is Organic, not
    // Unknown.
    const std::pair<const char*, CampaignType> cases[] = {
        {"abc_cpi_xyz", CampaignType::CPI_CPM},
        {"x_CPM_y", CampaignType::CPI_CPM},
        {"x_AD_ROAS_y", CampaignType::AD_ROAS},
        {"x_iap_y", CampaignType::IAP},
        {"Summer_BLD_ROAS_1", CampaignType::BLENDED},
        {"brand_cpa_2", CampaignType::CPA_CPE},
        {"brand_CPE_2", CampaignType::CPA_CPE},
        {"network", CampaignType::Unknown},
        {"x_ROAS_y", CampaignType::Unknown},
        {"cpi", CampaignType::Unknown},
        {"a_CPI_b_IAP_c", CampaignType::CPI_CPM},
        {"a_IAP_b_CPA_c", CampaignType::IAP},
        {"", CampaignType::Organic},
    };
    for (auto [name, type] : cases) EXPECT_EQ(kit::UAService::Classify(name), type) << name;
}

TEST(UAServiceTest, ReadsTheCurrentAttributionOnEveryCall) {
    test::World world;
    kit::UAService ua;
    EXPECT_EQ(ua.GetCampaignType(), CampaignType::Organic);
    attribution::Adjust::SetAttribution(Attributed("spring_cpe_3"));
    EXPECT_EQ(ua.GetCampaignType(), CampaignType::CPA_CPE);
    EXPECT_STREQ(kit::ToString(ua.GetCampaignType()), "CPA_CPE");
}

TEST(UAServiceTest, EventsCarryTheCampaignTypeOnceTheKitIsInitialized) {
    test::World world;
    attribution::Adjust::SetAttribution(Attributed("launch_IAP_eu"));
    // Makes a new builder per call, so the result shows the kit's state at that moment. "(none)"
    // marks an absent parameter.
    auto campaignOf = [] {
        auto builder = kit::FirebaseEventBuilder::Handle("probe");
        builder.WithContext({});
        for (const auto& p : builder.Parameters())
            if (p.name == "ua_campaign_type") return std::get<std::string>(p.value);
        return std::string("(none)");
    };
    EXPECT_EQ(campaignOf(), "(none)");
    kit::Ombrakit::MarkInitialized();
    EXPECT_EQ(campaignOf(), "IAP");
}

}  // namespace
