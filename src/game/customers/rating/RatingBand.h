#pragma once

/// What the customer's rating is worth. Its borders are not those of the mood.
struct RatingBand {
    int emojiCount;
    int moneyPerEmoji;

    static constexpr RatingBand Of(int orderResult) {
        if (orderResult > 70) return {7, 4};
        return orderResult > 40 ? RatingBand{6, 2} : RatingBand{5, 1};
    }
};
