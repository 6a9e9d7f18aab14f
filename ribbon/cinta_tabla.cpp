/*
 * Holds the ribbon's tabs, groups and buttons as tables and computes from them, without any
 * widget, what a user may see and where it stands, in twips. construye walks the tables once and
 * gives a Construccion whose pieces have the same indexes as the table rows; selecciona then picks
 * from it the groups and buttons of one tab. Tabs, groups and buttons are numbered from 1 by their
 * place in the tables, so moving a row changes its number.
 */
#include "ribbon/cinta_tabla.h"

namespace cinta {

namespace {

// Permissions: 1 sales, 2 purchases, 3 drawer, 4 cash and banks, 5 articles,
// 6 clients and appliances, 7 listings, 8 configuration, 9 utilities.
const std::vector<Pestana> kPestanas = {
    {"  Inicio  ", 0},     {"Ventas y reparaciones", 1}, {"  Compras  ", 2},
    {"  Ficheros  ", 0},   {"Caja y bancos", 4},         {"Informes", 7},
    {"Configuraciones", 8}, {"Utilidades", 9},           {"Ayuda", 0},
};

// The first value is the tab's number, the last the permission, where 0 asks for none beyond the
// tab's. Groups of one tab stand from left to right in this order.
const std::vector<Grupo> kGrupos = {
    {1, "Reparaciones", 1},
    {1, "Facturas", 1},
    {1, "Presupuestos", 1},
    {1, "Tickets o F. Simp.", 1},
    {1, "Repuestos", 5},
    {1, "Clientes", 6},
    {1, "Caja", 4},
    {2, "Reparaciones", 0},
    {2, "Facturas", 0},
    {2, "Albaranes", 0},
    {2, "Presupuestos", 0},
    {2, "Tickets o F. Simpl.", 0},
    {2, "Recibos", 0},
    {2, "Otros", 0},
    {3, "Facturas", 0},
    {3, "Albaranes", 0},
    {3, "Pedidos", 0},
    {4, "Repuestos", 5},
    {4, "Aparatos", 6},
    {4, "Clientes", 6},
    {4, "Proveedores", 5},
    {4, "Técnicos", 8},
    {5, "Caja", 0},
    {5, "Movimientos", 0},
    {6, "Informes y estadísticas", 0},
    {7, "Configuraciones", 0},
    {8, "Utilidades", 0},
    {9, "Ayuda", 0},
};

// The first value is the group's number and the last the button's own permission, 0 for none. Rows
// must stay sorted by group: construye adds its pieces group by group and matches them to these
// rows by index, so a row out of order would get another button's place and visibility.
const std::vector<Boton> kBotones = {
    {1, 0, 1, 0},     {1, 1, 2, 0},     {2, 2, 3, 0},     {2, 3, 4, 0},     {3, 8, 5, 0},
    {3, 9, 6, 0},     {4, 6, 7, 0},     {4, 7, 8, 0},     {5, 10, 9, 0},    {5, 11, 10, 0},
    {6, 12, 11, 0},   {6, 13, 12, 0},   {6, 16, 13, 0},   {7, 15, 14, 3},   {7, 14, 15, 0},
    {8, 0, 16, 0},    {8, 1, 17, 0},    {9, 2, 19, 0},    {9, 3, 20, 0},    {10, 4, 21, 0},
    {10, 5, 22, 0},   {11, 8, 23, 0},   {11, 9, 24, 0},   {12, 6, 25, 0},   {12, 7, 26, 0},
    {13, 17, 27, 0},  {13, 18, 28, 0},  {14, 19, 29, 0},  {14, 20, 30, 0},  {15, 2, 31, 0},
    {15, 3, 32, 0},   {16, 4, 33, 0},   {16, 5, 34, 0},   {17, 21, 35, 0},  {17, 22, 36, 0},
    {17, 63, 37, 0},  {18, 10, 38, 0},  {18, 11, 39, 0},  {18, 24, 40, 0},  {19, 16, 41, 0},
    {19, 31, 42, 0},  {19, 49, 43, 0},  {20, 12, 44, 0},  {20, 13, 45, 0},  {20, 25, 46, 0},
    {20, 26, 1020, 0}, {21, 27, 47, 0}, {21, 28, 48, 0},  {21, 25, 49, 0},  {21, 26, 1025, 0},
    {22, 29, 50, 0},  {22, 30, 51, 0},  {22, 32, 52, 0},  {22, 49, 1027, 0}, {23, 15, 53, 3},
    {23, 14, 54, 0},  {24, 33, 55, 0},  {24, 35, 56, 0},  {24, 34, 57, 0},  {24, 36, 58, 0},
    {25, 37, 59, 0},  {25, 38, 60, 0},  {25, 39, 61, 0},  {25, 40, 62, 0},  {25, 41, 63, 0},
    {25, 42, 64, 0},  {26, 45, 65, 0},  {26, 43, 66, 0},  {26, 44, 67, 0},  {26, 48, 68, 0},
    {26, 47, 69, 0},  {26, 46, 70, 0},  {26, 51, 72, 0},  {26, 50, 73, 0},  {27, 64, 76, 0},
    {27, 58, 77, 0},  {27, 59, 78, 0},  {27, 55, 79, 0},  {27, 56, 80, 0},  {27, 57, 81, 0},
    {27, 53, 82, 3},  {27, 54, 83, 0},  {27, 49, 74, 0},  {28, 60, 84, 0},  {28, 52, 85, 0},
    {28, 62, 86, 0},
};

}  // namespace

const std::vector<Pestana>& pestanas() { return kPestanas; }
const std::vector<Grupo>& grupos() { return kGrupos; }
const std::vector<Boton>& botones() { return kBotones; }

// Gives the n-th part, from 1, of a text split by hyphens. For "20-26-1020" and n = 3, the first
// two rounds give "20" and "26" and move inicio to 4 and 7; the third finds no separator and takes
// the rest, "1020". A text without separators gives an empty string, and an n past the last part
// gives the last part.
QString Parte_Identificador(const QString& texto, int n) {
    qsizetype inicio = 0;  // 1-based position after the last separator; 0 before any
    QString resultado;
    for (int i = 1; i <= n; ++i) {
        // The first character of a part is never taken as a separator.
        const qsizetype p = texto.indexOf(u'-', inicio == 0 ? 0 : inicio) + 1;  // 1-based, 0 none
        if (p > 0) {
            resultado = inicio == 0 ? texto.left(p - 1) : texto.mid(inicio - 1, p - inicio);
            inicio = p + 1;
        } else if (i == n) {
            if (inicio != 0)
                resultado = texto.mid(inicio - 1);
            break;
        }
    }
    return resultado;
}

// The order of the parts matters: the ribbon reads the code back as part 3.
QString Identificador_Boton(int grupo, int imagen, int codigo) {
    return QStringLiteral("%1-%2-%3").arg(grupo).arg(imagen).arg(codigo);
}

// Pads the caption with three spaces on each side and ends it with a line break; whoever measures
// it has to cut it at the carriage return.
QString captionPestana(const char* texto) {
    return QStringLiteral("   ") + QString::fromUtf8(texto) + QStringLiteral("   \r\n");
}

Construccion construye(const std::function<bool(int)>& permiso, const std::function<int(int)>& anchoCaption,
                       int anchoBarra, int anchoInterior) {
    Construccion c;
    // Permission 0 is open to everyone and is never asked of permiso.
    const auto permitido = [&](int n) { return n == 0 || permiso(n); };
    c.izquierdaImpresora = anchoBarra - kAnchoImpresora;
    c.anchoBanda = anchoBarra - kAnchoImpresora;
    int x = 0;
    for (size_t k = 0; k < kPestanas.size(); ++k) {
        Construccion::Pieza p;
        p.izquierda = x;
        p.visible = permitido(kPestanas[k].permiso);
        p.ancho = p.visible ? anchoCaption(int(k) + 1) : 0;
        // With widths 900, denied and 1200, the three tabs start at 0, 900 and 900.
        x += p.ancho;  // tabs touch; a hidden one takes no room
        c.pestanas.push_back(p);
    }
    for (size_t g = 0; g < kGrupos.size(); ++g) {
        const Grupo& gr = kGrupos[g];
        Construccion::Pieza p;
        // Starts 15 twips (one pixel) from the left and skips the visible earlier groups of the
        // same tab, 15 apart. Their widths are final by now, because each group's buttons are
        // placed before the next group begins.
        p.izquierda = 15;
        for (size_t h = 0; h < g; ++h)
            if (kGrupos[h].pestana == gr.pestana && c.grupos[h].visible)
                p.izquierda += c.grupos[h].ancho + 15;
        p.ancho = kAnchoTira;
        p.visible = permitido(gr.permiso);
        c.grupos.push_back(p);
        // Its buttons: each 20 twips right of the group's rightmost visible
        // one; the group grows with every button, shown or not.
        for (const Boton& b : kBotones) {
            if (b.grupo != int(g) + 1)
                continue;
            Construccion::Pieza pb;
            // The first button stands 20 twips inside the group. A denied button does not push the
            // next one: in group 7, without permission 3, the second button takes the first one's
            // place.
            int bx = c.grupos[g].izquierda + 20;
            for (size_t i = 0; i < c.botones.size(); ++i) {
                if (kBotones[i].grupo == b.grupo && c.botones[i].visible &&
                    c.botones[i].izquierda + c.botones[i].ancho > bx)
                    bx = c.botones[i].izquierda + c.botones[i].ancho + 20;
            }
            pb.izquierda = bx;
            pb.ancho = kAnchoBoton;
            pb.visible = c.grupos[g].visible && (b.permisoPropio == 0 || permitido(b.permisoPropio));
            // Keeps 20 twips free after the button: one visible button needs kAnchoBoton + 40, two
            // need 2 * kAnchoBoton + 60. The group never gets narrower than kAnchoTira.
            const int w = bx + pb.ancho - c.grupos[g].izquierda + 20;
            if (w > c.grupos[g].ancho)
                c.grupos[g].ancho = w;
            c.botones.push_back(pb);
        }
    }
    c.izquierdaSalir = anchoInterior - kAnchoSalir + 40;
    const Construccion::Pieza& ultima = c.pestanas.back();
    // The last tab's right edge is the sum of the visible tabs' widths, even if that tab were
    // hidden, since a hidden one has width 0.
    c.salirVisible = ultima.izquierda + ultima.ancho <= c.izquierdaSalir;
    return c;
}

Seleccion selecciona(const Construccion& c, int n) {
    Seleccion s;
    for (size_t g = 0; g < kGrupos.size() && g < c.grupos.size(); ++g) {
        // The tab's own permission is tested too, because a group with permission 0 counts as
        // visible even under a denied tab. The tab number is compared first, so an n that no group
        // has gives an empty selection and never indexes c.pestanas.
        if (kGrupos[g].pestana != n || !c.grupos[g].visible || !c.pestanas[size_t(n) - 1].visible)
            continue;
        s.grupos.push_back(int(g) + 1);
        for (size_t b = 0; b < kBotones.size(); ++b)
            if (kBotones[b].grupo == int(g) + 1 && c.botones[b].visible)
                s.botones.push_back(int(b) + 1);
    }
    return s;
}

// Lists the permissions a button needs from its tab, its group and itself, leaving out the zeros.
// Button 14 is in group 7 of tab 1: the tab asks 0, the group 4 and the button 3, which gives {4,
// 3}. A number out of range gives an empty list, the same as a button that needs none.
std::vector<int> permisosBoton(int boton) {
    std::vector<int> r;
    if (boton < 1 || boton > int(kBotones.size()))
        return r;
    const Boton& b = kBotones[size_t(boton) - 1];
    const Grupo& g = kGrupos[size_t(b.grupo) - 1];
    for (const int n : {kPestanas[size_t(g.pestana) - 1].permiso, g.permiso, b.permisoPropio})
        if (n != 0)
            r.push_back(n);
    return r;
}

}  // namespace cinta
