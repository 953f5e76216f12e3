// Painters of the wardrobe's items, in figure coordinates (dress_design.h); item numbers from 1.
#pragma once

#include "tools/assetgen/dress_design.h"

namespace assetgen::dress {

/// The dress's bodice (shoulders to waist) and its skirt, which sways in the skeletons.
void paintDressBodice(cairo_t* cr, int n);
void paintDressSkirt(cairo_t* cr, int n);
void paintDress(cairo_t* cr, int n);
void paintTop(cairo_t* cr, int n);
/// Bottoms 2, 4 and 5 are trousers (jeans, shorts, cropped); the others are skirts.
bool isTrousers(int n);
void paintBottom(cairo_t* cr, int n);
void paintShoes(cairo_t* cr, int n);
void paintSocks(cairo_t* cr, int n);

/// Accessories (dress_accessories.cpp).
void paintNecklace(cairo_t* cr, int n);
void paintEarrings(cairo_t* cr, int n);
void paintGlasses(cairo_t* cr, int n);
void paintHandItem(cairo_t* cr, int n);

}  // namespace assetgen::dress
