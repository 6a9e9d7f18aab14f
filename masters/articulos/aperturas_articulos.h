#pragma once
// The main-window commands that open the article card, the name-table
// editor and the price levels window.

void registraAperturasArticulos();
