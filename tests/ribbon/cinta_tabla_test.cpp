// The ribbon's build as geometry: what each profile sees and where it stands.

#include "ribbon/cinta_tabla.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using cinta::Construccion;

// The project's permission test once users exist: a profile shorter than a
// permission number denies it.
std::function<bool(int)> perfil(const QString& p) {
    return [p](int n) { return p.isEmpty() || (n >= 1 && n <= p.size() && p.at(n - 1) == u'1'); };
}

Construccion construye(const QString& p, int anchoInterior = 15360 * 2) {
    return cinta::construye(perfil(p), [](int) { return 1500; }, 15360 * 2, anchoInterior);
}

std::vector<int> visibles(const std::vector<Construccion::Pieza>& piezas) {
    std::vector<int> r;
    for (size_t i = 0; i < piezas.size(); ++i)
        if (piezas[i].visible)
            r.push_back(int(i) + 1);
    return r;
}

// The 0-based index of the button that runs `codigo`.
size_t de(int codigo) {
    for (size_t i = 0; i < cinta::botones().size(); ++i)
        if (cinta::botones()[i].codigo == codigo)
            return i;
    return 0;
}

std::vector<int> rango(int desde, int hasta) {
    std::vector<int> r;
    for (int i = desde; i <= hasta; ++i)
        r.push_back(i);
    return r;
}

TEST(CintaTabla, LoQueCadaPerfilVe) {
    const Construccion todo = construye(QString());
    EXPECT_EQ(visibles(todo.pestanas), rango(1, 9));
    EXPECT_EQ(visibles(todo.grupos), rango(1, 28));
    EXPECT_EQ(visibles(todo.botones), rango(1, 86));

    const Construccion nada = construye(QStringLiteral("0000000000"));
    EXPECT_EQ(visibles(nada.pestanas), (std::vector<int>{1, 4, 9}));
    EXPECT_TRUE(cinta::selecciona(nada, 1).grupos.empty());
    EXPECT_TRUE(cinta::selecciona(nada, 4).grupos.empty());
    EXPECT_EQ(cinta::selecciona(nada, 9).grupos, std::vector<int>{28});

    // "1" grants permission 1 only: a shorter profile denies the rest.
    const Construccion ventas = construye(QStringLiteral("1"));
    EXPECT_EQ(visibles(ventas.pestanas), (std::vector<int>{1, 2, 4, 9}));
    std::vector<int> grupos = rango(1, 4);
    for (int g : rango(8, 14))
        grupos.push_back(g);
    grupos.push_back(28);
    std::vector<int> permitidos;
    for (int g : visibles(ventas.grupos))
        if (ventas.pestanas[size_t(cinta::grupos()[size_t(g) - 1].pestana) - 1].visible)
            permitidos.push_back(g);
    EXPECT_EQ(permitidos, grupos);
    // A hidden tab takes no room: tab 4 starts where tab 3 would have.
    EXPECT_EQ(ventas.pestanas[2].ancho, 0);
    EXPECT_EQ(ventas.pestanas[3].izquierda, ventas.pestanas[2].izquierda);
}

TEST(CintaTabla, LosBotonesDeLaCajaSinElDerechoDelCajon) {
    // Permissions 4 and 9 but not 3.
    const Construccion c = construye(QStringLiteral("0001000010"));
    // Group 7: only code 15, at the group's left + 20, the group 895 wide.
    EXPECT_FALSE(c.botones[de(14)].visible);
    EXPECT_TRUE(c.botones[de(15)].visible);
    EXPECT_EQ(c.botones[de(15)].izquierda, c.grupos[6].izquierda + 20);
    EXPECT_EQ(c.grupos[6].ancho, 895);
    // Group 23: only code 54.
    const cinta::Seleccion caja = cinta::selecciona(c, 5);
    std::vector<int> codigos;
    for (int b : caja.botones)
        if (cinta::botones()[size_t(b) - 1].grupo == 23)
            codigos.push_back(cinta::botones()[size_t(b) - 1].codigo);
    EXPECT_EQ(codigos, std::vector<int>{54});
    // Group 27: eight buttons, 83 where 82 would have stood.
    const Construccion todo = construye(QString());
    const cinta::Seleccion utilidades = cinta::selecciona(c, 8);
    EXPECT_EQ(utilidades.botones.size(), 8u);
    EXPECT_EQ(c.botones[de(83)].izquierda, todo.botones[de(82)].izquierda);
}

TEST(CintaTabla, AnchosYPosiciones) {
    const Construccion c = construye(QString());
    // Groups: 875 x buttons + 20, 15 apart from 15; buttons 20 inside.
    EXPECT_EQ(c.grupos[0].izquierda, 15);
    EXPECT_EQ(c.grupos[0].ancho, 875 * 2 + 20);
    EXPECT_EQ(c.grupos[1].izquierda, 15 + 1770 + 15);
    EXPECT_EQ(c.botones[0].izquierda, 35);
    EXPECT_EQ(c.botones[1].izquierda, 35 + 855 + 20);
    EXPECT_EQ(c.grupos[26].ancho, 875 * 9 + 20);
    // Tabs touch.
    for (size_t k = 1; k < c.pestanas.size(); ++k)
        EXPECT_EQ(c.pestanas[k].izquierda, c.pestanas[k - 1].izquierda + c.pestanas[k - 1].ancho);
    const cinta::Boton& ultimo = cinta::botones().back();
    EXPECT_EQ(ultimo.grupo, 28);
    EXPECT_EQ(ultimo.imagen, 62);
    EXPECT_EQ(ultimo.codigo, 86);
    EXPECT_EQ(cinta::botones()[de(74)].grupo, 27);
    EXPECT_EQ(cinta::botones()[de(74) + 1].grupo, 28);  // 74 is the last of group 27
    EXPECT_EQ(cinta::botones()[de(74)].imagen, 49);
    EXPECT_EQ(cinta::botones().size(), 86u);
    EXPECT_EQ(cinta::grupos().size(), 28u);
    // Printer labels and band.
    EXPECT_EQ(c.izquierdaImpresora, 15360 * 2 - 1635);
    EXPECT_EQ(c.anchoBanda, 15360 * 2 - 1635);
    EXPECT_EQ(c.izquierdaSalir, 15360 * 2 - 1605 + 40);
    EXPECT_TRUE(c.salirVisible);
    // A narrow window: the row of tabs reaches past the exit picture.
    EXPECT_FALSE(construye(QString(), 9 * 1500).salirVisible);
}

TEST(CintaTabla, PartesDelIdentificador) {
    const struct {
        const char* texto;
        int n;
        const char* parte;
    } casos[] = {
        {"1-0-1", 1, "1"}, {"1-0-1", 2, "0"}, {"1-0-1", 3, "1"}, {"1-0-1", 4, "1"},
        {"27-53-82", 3, "82"}, {"abc", 1, ""}, {"abc", 2, ""}, {"-5-6", 1, ""}, {"-5-6", 2, "5"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cinta::Parte_Identificador(QString::fromUtf8(c.texto), c.n), QString::fromUtf8(c.parte))
            << c.texto << " " << c.n;
    EXPECT_EQ(cinta::Identificador_Boton(1, 0, 1), QStringLiteral("1-0-1"));
}

}  // namespace
