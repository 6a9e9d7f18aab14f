// The tick files of the listings: made on first use, read case aside and
// item by item, one per kind, the clients' e-mail always unticked.

#include "tests/reports/listados/listados_prueba.h"

#include "reports/listados/seleccion_campos.h"

#include <QDir>
#include <QFileInfo>

namespace {

using listados::Clase;
using listados::SeleccionCampos;

class SeleccionCamposListado : public prueba::Listados {};

const QByteArray kOnceUnos = QByteArray(" 1 \r\n").repeated(11);

TEST_F(SeleccionCamposListado, PrimerUsoHaceElFicheroConOnceUnos_ElCorreoDelClienteSinMarcar) {
    struct Caso {
        Clase clase;
        const char* fichero;
        bool correo;
    };
    for (const Caso& c : {Caso{Clase::Articulos, "SelImpArts.Ini", true}, Caso{Clase::Proveedores, "SelImpProvs.Ini", true},
                          Caso{Clase::Clientes, "SelImpClis.Ini", false}}) {
        const SeleccionCampos s = SeleccionCampos::lee(c.clase);
        EXPECT_EQ(entorno::lee(QString::fromUtf8(c.fichero)), kOnceUnos) << c.fichero;
        for (int k = 0; k < 10; ++k)
            EXPECT_TRUE(s.marcado(k)) << c.fichero << " " << k;
        EXPECT_EQ(s.marcado(10), c.correo) << c.fichero;
    }
}

TEST_F(SeleccionCamposListado, TresFicherosAparte_LosTecnicosUsanElDeClientes) {
    SeleccionCampos provs = SeleccionCampos::lee(Clase::Proveedores);
    provs.valores[2] = 0;
    ASSERT_TRUE(provs.graba(Clase::Proveedores));
    EXPECT_TRUE(SeleccionCampos::lee(Clase::Clientes).marcado(2));
    EXPECT_TRUE(SeleccionCampos::lee(Clase::Articulos).marcado(2));
    EXPECT_FALSE(SeleccionCampos::lee(Clase::Proveedores).marcado(2));

    SeleccionCampos tecnicos = SeleccionCampos::lee(Clase::Tecnicos);
    tecnicos.valores[0] = 0;
    ASSERT_TRUE(tecnicos.graba(Clase::Tecnicos));
    EXPECT_EQ(entorno::lee(QStringLiteral("SelImpClis.Ini")), " 0 \r\n" + QByteArray(" 1 \r\n").repeated(9) + " 0 \r\n");
    EXPECT_FALSE(SeleccionCampos::lee(Clase::Clientes).marcado(0));
    EXPECT_EQ(QDir(entorno::carpetaPrueba()).entryList({QStringLiteral("SelImp*")}, QDir::Files).size(), 3);
}

TEST_F(SeleccionCamposListado, FicheroCortoOValoresRaros_DejanSinMarcar) {
    // Another case of the name, blanks and a comma, a greyed box, a value no
    // box takes, then the end of the file.
    entorno::escribe(QStringLiteral("selimparts.ini"), "1\r\n  0  \r\n2\r\n7\r\nx\r\n1,1\r\n");
    const SeleccionCampos s = SeleccionCampos::lee(Clase::Articulos);
    const std::array<int, 11> esperado = {1, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(s.valores, esperado);
    EXPECT_FALSE(s.marcado(2));  // greyed selects nothing
    // Nothing was made beside it.
    EXPECT_FALSE(QFile::exists(entorno::ruta(QStringLiteral("SelImpArts.Ini"))));
}

// A value no box takes, or no number, is named with its item; a file that
// is not a plain file leaves every box unticked, is said, and is never
// replaced.
TEST_F(SeleccionCamposListado, ValoresRarosSeDicen_UnaCarpetaNoSeReemplaza) {
    entorno::escribe(QStringLiteral("SelImpArts.Ini"), "1\r\n7\r\nx\r\n" + QByteArray(" 1 \r\n").repeated(8));
    ficheros::LecturaAjustes leida;
    (void)SeleccionCampos::lee(Clase::Articulos, &leida);
    EXPECT_EQ(leida.avisos, (QStringList{QStringLiteral("El fichero SelImpArts.Ini, elemento 2 (Campo 2): «7» ha de "
                                                        "estar entre 0 y 2."),
                                         QStringLiteral("El fichero SelImpArts.Ini, elemento 3 (Campo 3): «x» no es un "
                                                        "número.")}));
    const QString ruta = entorno::ruta(QStringLiteral("SelImpProvs.Ini"));
    ASSERT_TRUE(QDir().mkpath(ruta));
    const SeleccionCampos s = SeleccionCampos::lee(Clase::Proveedores, &leida);
    EXPECT_EQ(s.valores, (std::array<int, 11>{}));
    EXPECT_EQ(leida.aviso(), QStringLiteral("No se puede leer SelImpProvs.Ini: no es un fichero normal, es una carpeta."));
    EXPECT_FALSE(s.graba(Clase::Proveedores, &leida));
    EXPECT_FALSE(s.graba(Clase::Proveedores));
    EXPECT_TRUE(QFileInfo(ruta).isDir());
}

}  // namespace
