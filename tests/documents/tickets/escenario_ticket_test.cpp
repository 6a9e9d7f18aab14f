// A till sale with the tax broken down in a shop whose folder the first
// start made: the ticket is stored as the window stores it (no rate of its
// own) and its paper, text on the port or graphic on the printer, breaks
// the total down at the first tax in force; both against golden files.

#include "tests/documents/tienda_prueba.h"

namespace {

class EscenarioTicket : public prueba::Tienda {
protected:
    void SetUp() override {
        Tienda::SetUp();
        articulo(QStringLiteral("TOS1"), QStringLiteral("Tostadora"), 56.25, 68.06);
    }
    // The tickets as stored: total and rate.
    static QString guardados() {
        db::Base y = prueba::abre(QStringLiteral("2026.mdb"));
        QStringList r;
        for (const db::Fila& x : y.consulta(QStringLiteral("SELECT TotalMon1, Iva FROM GralTicket")))
            r << QString::number(x.real(QStringLiteral("TotalMon1"))) + u'|' +
                     QString::number(x.real(QStringLiteral("Iva")));
        return r.join(u' ');
    }
};

TEST_F(EscenarioTicket, ElTicketDeTextoDesglosaAlPrimerTipo) {
    const QByteArray b = vendeTicket({{"TOS1", "1"}}, QStringLiteral("70"), true);
    EXPECT_EQ(guardados(), QStringLiteral("68.06|0")) << "stored as the window stores it";
    EXPECT_TRUE(b.contains("   BASE:                    56.25\r\n"
                           "   IVA (21 %):              11.81\r\n"))
        << b.toStdString();
    prueba::comparaConDorado(b, "escenario_desglose.bin");
}

TEST_F(EscenarioTicket, ElTicketGraficoDesglosaAlPrimerTipo) {
    // The series set for graphic tickets, as its settings window saves it.
    tickets::aseguraFicherosSerie(QString());
    tickets::AjustesSerie ajustes = tickets::AjustesSerie::lee(QString());
    ajustes.fuentes.Impresora_Grafica = 1;
    ASSERT_EQ(ajustes.graba(), std::nullopt);
    EXPECT_EQ(vendeTicket({{"TOS1", "1"}}, QStringLiteral("70"), true), QByteArray()) << "nothing on the port";
    EXPECT_EQ(guardados(), QStringLiteral("68.06|0"));
    const QStringList v = impresora->volcado();
    const QString todo = v.join(u'\n');
    for (const char* t : {"BASE (21%): ", "IVA (21 %):", "56.25", "11.81"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(t))) << t << "\n" << todo.toStdString();
    prueba::comparaConDorado(v, "escenario_grafico_desglose.txt");
}

}  // namespace
