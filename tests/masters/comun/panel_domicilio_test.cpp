// The address panel of the client and technician cards: its rows in the
// card's grid, the record shown and read back, and the postal-code lookup
// when the box loses the focus (any code, or only one of five digits).

#include "tests/masters/clientes_prueba.h"

#include "masters/comun/codigos_postales.h"
#include "masters/comun/panel_domicilio.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QWidget>

namespace {

// Checks where the address panel puts its boxes, that a record shown reads back the same, and what
// leaving the postal code box changes. SetUp stores three codes once the base fixture is ready,
// and the lookup cases depend on those rows. Each test builds its panels on a bare QWidget with a
// grid and reaches the boxes through caja(), by object name.
class PanelDomicilio : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        prueba::FicheroClientes::SetUp();
        db::Base c = prueba::abre(codigosPostales::kFichero);
        ASSERT_TRUE(codigosPostales::aprende(c, QStringLiteral("27001"), QStringLiteral("Lugo"), QStringLiteral("Lugo")));
        // Because this four-digit code is stored, unchanged boxes in the five-digits-only case
        // come from the length rule and not from a missing row.
        ASSERT_TRUE(codigosPostales::aprende(c, QStringLiteral("2700"), QStringLiteral("Corta"), QStringLiteral("Lugo")));
        ASSERT_TRUE(codigosPostales::aprende(c, QStringLiteral("27600"), QStringLiteral("Sarria"), QString()));
    }
    // findChild gives null when no child has the name, and the callers dereference the result at
    // once, so nombre must be a box that already exists in w.
    static QLineEdit* caja(QWidget& w, const char* nombre) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(nombre));
    }
};

TEST_F(PanelDomicilio, FilasEnLaRejillaDeLaFicha) {
    // The same rows in a grid of six columns and one of eight.
    const struct {
        int columnas;
        // Both widths follow from the columns: the town takes columns - 5 and the mail columns -
        // 3. With 8 columns the town covers 3 to 5, column 6 stays between, and the province sits
        // in 7.
        int anchoPoblacion, anchoCorreo, columnaProvincia;
    } casos[] = {{6, 1, 3, 5}, {8, 3, 5, 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columnas);
        QWidget w;
        auto* g = new QGridLayout(&w);
        domicilio::Panel p(&w, g, 1, {QStringLiteral("&Calle:"), c.columnas, 100, false});
        // Gives row, column and column span. The box has to be an item of g itself, since
        // getItemPosition writes nothing for the index -1.
        auto sitio = [&](const char* nombre) {
            int fila, columna, filas, columnas;
            g->getItemPosition(g->indexOf(caja(w, nombre)), &fila, &columna, &filas, &columnas);
            return QList<int>{fila, columna, columnas};
        };
        EXPECT_EQ(sitio("txtCalle"), (QList<int>{1, 1, c.columnas - 1}));
        EXPECT_EQ(sitio("txtPoblacion"), (QList<int>{2, 3, c.anchoPoblacion}));
        EXPECT_EQ(sitio("txtProvincia"), (QList<int>{2, c.columnaProvincia, 1}));
        EXPECT_EQ(sitio("txtMovil"), (QList<int>{3, 5, 1}));
        EXPECT_EQ(sitio("txtEMail"), (QList<int>{4, 3, c.anchoCorreo}));
        QStringList orden;
        for (QLineEdit* b : p.cajas())
            orden << b->objectName() + u':' + QString::number(b->maxLength());
        EXPECT_EQ(orden.join(u' '), QStringLiteral("txtCalle:100 txtCPostal:10 txtPoblacion:30 txtProvincia:30 "
                                                   "txtTfno1:15 txtTfno2:15 txtMovil:15 txtFax:15 txtEMail:50"));
        EXPECT_EQ(caja(w, "txtFax")->minimumWidth(), 100);
        EXPECT_EQ(caja(w, "txtCalle")->minimumWidth(), 0);
    }
}

TEST_F(PanelDomicilio, MuestraYDevuelveLosNueveCampos) {
    QWidget w;
    auto* g = new QGridLayout(&w);
    domicilio::Panel p(&w, g, 0, {QStringLiteral("&Dirección:"), 8, 0, false});
    // The four phone numbers differ, so the text checks can catch boxes swapped the same way in
    // muestra and valor, which the round trip alone would not notice.
    const domicilio::Datos d{"Rúa Nova 1", "27001", "Lugo", "Lugo", "982 1", "982 2", "600", "982 3", "a@b.es"};
    p.muestra(d);
    EXPECT_EQ(caja(w, "txtTfno2")->text(), QStringLiteral("982 2"));
    EXPECT_EQ(caja(w, "txtFax")->text(), QStringLiteral("982 3"));
    EXPECT_TRUE(p.valor() == d);
}

TEST_F(PanelDomicilio, CodigoPostalAlSalirDeLaCaja) {
    const struct {
        bool soloCompleto;
        const char* codigo;
        const char* poblacion;
        const char* provincia;
    } casos[] = {
        {false, "27001", "Lugo", "Lugo"},
        {false, "2700", "Corta", "Lugo"},       // the client card looks up any code
        {true, "2700", "a mano", "a mano"},     // the technician's, only five digits
        {true, "27001", "Lugo", "Lugo"},
        {true, "27600", "Sarria", "a mano"},    // a Null province leaves the box
        {false, "99999", "a mano", "a mano"},   // unknown: what was typed stays
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        QWidget w;
        auto* g = new QGridLayout(&w);
        domicilio::Panel p(&w, g, 0, {QStringLiteral("&Calle:"), 6, 0, c.soloCompleto});
        // Filling both boxes first tells a lookup that leaves them alone from one that empties
        // them.
        caja(w, "txtPoblacion")->setText(QStringLiteral("a mano"));
        caja(w, "txtProvincia")->setText(QStringLiteral("a mano"));
        caja(w, "txtCPostal")->setText(QString::fromLatin1(c.codigo));
        // The event goes straight to the box, so the window needs no showing or real focus. The
        // code must be typed before it, and sendEvent returns once it has been handled.
        QFocusEvent sale(QEvent::FocusOut);
        QApplication::sendEvent(caja(w, "txtCPostal"), &sale);
        EXPECT_EQ(caja(w, "txtPoblacion")->text(), QString::fromUtf8(c.poblacion));
        EXPECT_EQ(caja(w, "txtProvincia")->text(), QString::fromUtf8(c.provincia));
    }
}

}  // namespace
