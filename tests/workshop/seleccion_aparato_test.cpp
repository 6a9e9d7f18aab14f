/*
 * Tests how a client's registered appliances are offered and one is handed to the document.
 * prepara() looks up the client and returns an offer whose step says what happens next;
 * selecciona() then passes the chosen row to the receiver. A fake receiver records what it is
 * given, so the tests can tell a delivery from no delivery.
 */
#include "tests/masters/aparatos_prueba.h"

#include "workshop/aparatos/seleccion_aparato.h"

#include <QFile>

namespace {

class ReceptorFalso : public ReceptorAparato {
public:
    void recibeAparato(const AparatoDocumento& a) override {
        m_aparato = a;
        ++m_recibidos;
    }
    void aparatoNuevo() override { ++m_nuevos; }

    // Starts with recognisable values, so that a document left alone differs from one that was
    // emptied.
    AparatoDocumento m_aparato{QStringLiteral("ANT"), QStringLiteral("Tipo"), QStringLiteral("Marca"), QStringLiteral("Mod")};
    int m_recibidos = 0;
    int m_nuevos = 0;
};

class SeleccionAparato : public prueba::RegistroAparatos {};

using seleccionAparato::Paso;

TEST_F(SeleccionAparato, OfertaDelCliente) {
    aparato(QStringLiteral("O'Brien"), QStringLiteral("B2"), QStringLiteral("Lavadora"), {}, {}, QStringLiteral("20260101"));
    aparato(QStringLiteral("O'Brien"), QStringLiteral("A1"), QStringLiteral("Horno"), QStringLiteral("Balay"), QStringLiteral("H3"));
    aparato(QStringLiteral("O'Brien Hijos"), QStringLiteral("C3"));

    ReceptorFalso r;
    // The offer is sorted by serial: A1 comes first although B2 was registered before it.
    seleccionAparato::Oferta o = seleccionAparato::prepara(QStringLiteral("O'Brien"), r);
    ASSERT_EQ(o.paso, Paso::Mostrar);
    ASSERT_EQ(o.aparatos.size(), 2);  // not the client whose name only begins so
    EXPECT_EQ(o.aparatos.first().aparato.NSerie, QStringLiteral("A1"));
    EXPECT_EQ(r.m_recibidos, 0);

    // With two appliances the valid rows are 0 and 1; -1 and 2 must be refused without a delivery.
    EXPECT_FALSE(seleccionAparato::selecciona(o, -1, r));
    EXPECT_FALSE(seleccionAparato::selecciona(o, 2, r));
    EXPECT_EQ(r.m_recibidos, 0);
    ASSERT_TRUE(seleccionAparato::selecciona(o, 1, r));
    EXPECT_EQ(r.m_aparato, (AparatoDocumento{QStringLiteral("B2"), QStringLiteral("Lavadora"), QString(), QString()}));
    EXPECT_EQ(seleccionAparato::textoSinSeleccion(), QStringLiteral("Se ha de seleccionar el aparato."));
}

TEST_F(SeleccionAparato, SinAparatosSinClienteYFallo) {
    ReceptorFalso r;
    EXPECT_EQ(seleccionAparato::prepara(QString(), r).paso, Paso::Nada);
    EXPECT_EQ(r.m_recibidos, 0);

    // A readable register without appliances for the client clears the document's.
    EXPECT_EQ(seleccionAparato::prepara(QStringLiteral("Nadie"), r).paso, Paso::Vaciado);
    EXPECT_EQ(r.m_aparato, AparatoDocumento{});

    // A register that cannot be read leaves the document's appliance as it was.
    ReceptorFalso r2;
    QFile::remove(prueba::ruta(QStringLiteral("Aparatos.mdb")));
    const seleccionAparato::Oferta o = seleccionAparato::prepara(QStringLiteral("Nadie"), r2);
    EXPECT_EQ(o.paso, Paso::Fallo);
    EXPECT_FALSE(o.resultado.ok);
    EXPECT_EQ(r2.m_recibidos, 0);
    EXPECT_EQ(r2.m_aparato.NSerie, QStringLiteral("ANT"));
}

}  // namespace
