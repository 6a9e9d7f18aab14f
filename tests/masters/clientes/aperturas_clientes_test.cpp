// The commands of clients and suppliers in the opener registry.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/clientes/aperturas_clientes.h"
#include "masters/clientes/frmClientes.h"
#include "masters/clientes/frmProvs.h"
#include "platform/ui/dialogos_guion.h"

#include <QFile>

namespace {

using namespace aperturasClientes;

// Opens the client and supplier commands through the opener registry. The registry is shared by
// the process, so SetUp empties it before registering these commands and TearDown empties it
// again, leaving other suites no openers from here.
class AperturasClientes : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        aperturas::borraTodo();
        registraAperturasClientes();
    }
    void TearDown() override {
        aperturas::borraTodo();
        FicheroClientes::TearDown();
    }
};

TEST_F(AperturasClientes, LasFichasSeAbrenPorSuClave) {
    ASSERT_TRUE(aperturas::abre(kAltaClientes));
    // abre only returns whether the key was served, so the form's own abierta() shows that the
    // window really exists.
    EXPECT_NE(frmClientes::abierta(), nullptr);
    ASSERT_TRUE(aperturas::abre(kAltaProveedores));
    ASSERT_NE(frmProvs::abierta(), nullptr);
    // The supplier card must open for viewing, not already in editing.
    EXPECT_FALSE(frmProvs::abierta()->enEdicion());
    EXPECT_TRUE(aperturas::existe(kListin));
}

TEST_F(AperturasClientes, LosImportadoresNoArrancanNada) {
    // Even with a program of that name in the data folder.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("VertulaClis.exe"), "#!/bin/sh\ntouch arrancado\n"));
    // The execute permission matters: without it the script could not run anyway, and the missing
    // "arrancado" file would prove nothing.
    QFile::setPermissions(prueba::ruta(QStringLiteral("VertulaClis.exe")), QFile::ReadOwner | QFile::ExeOwner);
    for (const QString& clave : {kImportaClientes, kImportaProveedores}) {
        ASSERT_TRUE(aperturas::abre(clave));
        const auto m = entorno::dialogos().de(ui::Clase::Mensaje);
        // Stops the test here if no message was shown, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back().texto, QStringLiteral("Este programa no incluye un importador aparte; use «Importar datos y "
                                                 "tablas desde ficheros Excel» del menú Utilidades."));
        EXPECT_EQ(m.back().icono, ui::Icono::Informacion);
    }
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("arrancado"))));
}

}  // namespace
