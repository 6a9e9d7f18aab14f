// The quick client box against a fake document window: new clients added
// (asked or not), known ones not, and the texts always handed back.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/frmDatosClis.h"
#include "platform/ui/dialogos_guion.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using prueba::FicheroClientes;

// What the document window will do: keep what it is handed.
class DocumentoFalso : public ReceptorDatosCliente {
public:
    // Keeps a copy of each delivery, so that tests can check how many times the box handed back as
    // well as what.
    void recibeDatosCliente(const DatosClienteDocumento& d) override { recibidos.push_back(d); }
    std::vector<DatosClienteDocumento> recibidos;
};

class CajaClientes : public FicheroClientes {
protected:
    DocumentoFalso documento;

    // The three phones always have a value, so a test can tell phones that were kept from phones
    // that were emptied.
    static DatosClienteDocumento datos(const char* nombre, const char* calle) {
        DatosClienteDocumento d;
        d.Nombre = QString::fromUtf8(nombre);
        d.Calle = QString::fromUtf8(calle);
        d.Tfno = QStringLiteral("982000111");
        d.Tfno2 = QStringLiteral("982000222");
        d.Movil = QStringLiteral("600333444");
        return d;
    }
    // Runs one box from start to end. prepara has to come first, as it supplies the receiver,
    // whether to ask, and the texts; a new box each time means nothing carries over between calls.
    void acepta(bool confirmar, const DatosClienteDocumento& d, const QString& nombreDocumento = QString()) {
        frmDatosClis caja;
        caja.prepara(documento, confirmar, d, nombreDocumento);
        caja.Acepta();
    }
};

TEST_F(CajaClientes, UnClienteDesconocidoSeDaDeAltaYSeEntregaAlDocumento) {
    configura(true, 5);
    // Gives the numbering something to follow: after "00041" the new client gets "00042".
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("00041"), QStringLiteral("Otro")});
    const DatosClienteDocumento d = datos("Ana O'Neil", "Rúa Nova 3");
    entorno::dialogos().responde(true);
    acepta(true, d);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("El cliente introducido no existe, ¿desea darlo de alta?")));
    ASSERT_EQ(documento.recibidos.size(), 1u);
    EXPECT_EQ(documento.recibidos[0], d);
    // In SQL, joining a Null with || makes the whole result Null, so the first client, which has
    // no street, reads back as "<Null>". The ifnull calls keep that from happening to the new row
    // and show that its empty Dni was stored as Null.
    EXPECT_EQ(columna(QStringLiteral("Clientes"),
                      QStringLiteral("Codigo || '|' || Nombre || '|' || Calle || '|' || Tfno2 || '|' || Movil || '|' || "
                                     "ifnull(Dni, 'N') || '|' || ifnull(Fax, 'N')")),
              (QStringList{QStringLiteral("<Null>"),
                           QStringLiteral("00042|Ana O'Neil|Rúa Nova 3|982000222|600333444|N|N")}));
}

TEST_F(CajaClientes, CasosDeAlta) {
    configura(true, 0);
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle")},
            {QStringLiteral("1"), QStringLiteral("Ana"), QStringLiteral("Mayor 1")});
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("2"), QStringLiteral("Sin Calle")});
    struct Caso {
        const char* nombre;
        const char* calle;
        bool confirmar;
        int respuesta;  // -1: no question expected
        int filas;      // rows afterwards
    };
    // The order matters because the rows add up. "Nadie" is refused first and added last, taking
    // the table from 2 rows to 3; added earlier, it would be a known client when the question is
    // tested.
    const Caso casos[] = {
        {"", "Lo que sea", true, -1, 2},      // an empty name adds nothing
        {"ANA", "Mayor 1", true, -1, 2},      // known, same street (name case aside)
        {"Ana", "Mayor 2", true, -1, 2},      // known, another street: still no new client
        {"sin calle", "Nueva", true, -1, 2},  // known
        {"Nadie", "", true, 0, 2},            // unknown: asked, No
        {"Nadie", "", false, -1, 3},          // not asked: added at once
    };
    for (const Caso& c : casos) {
        // An answer is queued only where a question is expected; the check for pending answers at
        // the end of the round then proves it was used.
        if (c.respuesta >= 0)
            entorno::dialogos().responde(c.respuesta == 1);
        documento.recibidos.clear();
        const DatosClienteDocumento d = datos(c.nombre, c.calle);
        acepta(c.confirmar, d);
        EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")).size(), c.filas) << c.nombre;
        ASSERT_EQ(documento.recibidos.size(), 1u) << "handed back whatever was decided";
        EXPECT_EQ(documento.recibidos[0], d);
        EXPECT_EQ(entorno::dialogos().pendientes(), 0);
    }
    // With a width of 0 the quick box still numbers the client: "3" follows "2", without padding.
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")).last(), QStringLiteral("3"));
}

TEST_F(CajaClientes, ElNombreLlenaLasCajasYRestaurarGuardaLosTelefonos) {
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle"), QStringLiteral("Dni"),
             QStringLiteral("Tfno1")},
            {QStringLiteral("1"), QStringLiteral("Pérez"), QStringLiteral("Mayor 1"), QStringLiteral("X1"), QVariant()});
    // Built after the client is stored, since its list is already expected to hold that one name.
    frmDatosClis caja;
    EXPECT_EQ(caja.findChild<QComboBox*>(QStringLiteral("cmbClientes"))->count(), 1);
    // Written in lower case to show that the search ignores case, and without a street so that a
    // filled one must come from the table.
    DatosClienteDocumento d = datos("pérez", "");
    // The document's client is "Otro", a different name, so buscaNombre replaces the boxes with
    // the stored data.
    caja.prepara(documento, true, d, QStringLiteral("Otro"));
    caja.buscaNombre();
    EXPECT_EQ(caja.datos().Calle, QStringLiteral("Mayor 1"));
    EXPECT_EQ(caja.datos().DNI, QStringLiteral("X1"));
    EXPECT_EQ(caja.datos().Tfno, QString()) << "a Null column empties its box";
    // The document's own client name: the boxes stay as the document filled them.
    d = datos("Pérez", "Calle del documento");
    caja.prepara(documento, true, d, QStringLiteral("Pérez"));
    caja.buscaNombre();
    EXPECT_EQ(caja.datos().Calle, QStringLiteral("Calle del documento"));
    // A name the file lacks empties the boxes.
    caja.prepara(documento, true, datos("Nadie", "Una calle"), QString());
    caja.buscaNombre();
    EXPECT_EQ(caja.datos().Calle, QString());
    // The boxes were emptied by the failed search, so they are filled again to give Restaurar
    // something to clear. It empties the name and the street but keeps the phones.
    caja.prepara(documento, true, datos("Pérez", "Mayor 1"), QString());
    caja.Restaurar();
    EXPECT_EQ(caja.datos().Nombre, QString());
    EXPECT_EQ(caja.datos().Calle, QString());
    EXPECT_EQ(caja.datos().Tfno2, QStringLiteral("982000222"));
    EXPECT_TRUE(documento.recibidos.empty()) << "nothing handed back without acceptance";
}

}  // namespace
