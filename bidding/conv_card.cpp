// The table's three convention cards and what the server said of each
// side's card. See conv_card.h.
#include "bidding/conv_card.h"

ConventionCard g_conv_card_ns, g_conv_card_ew, g_conv_card_work;
int g_conv_side_has_card[2];
char g_conv_side_web_card_id[2][CONV_WEB_CARD_ID_SIZE];
char g_conv_side_web_card_name[2][CONV_WEB_CARD_NAME_SIZE];
int g_conv_web_cards_offered;
int g_conv_card_feature_on;
int g_conv_shown_card = 2;

ConventionCard *conv_card(int card)
{
    switch (card) {
    case 0: return &g_conv_card_ns;
    case 1: return &g_conv_card_ew;
    case 2: return &g_conv_card_work;
    default: return nullptr;
    }
}

void conv_clear_card(int card)
{
    ConventionCard *record = conv_card(card);
    if (!record)
        return;
    conv_clear_card_record(*record);
    if (card <= 1) {
        g_conv_side_web_card_name[card][0] = 0;
        g_conv_side_has_card[card] = 0;
    }
}
