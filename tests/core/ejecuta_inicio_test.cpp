/*
 * Checks which start-up command lines are accepted as programs to run, and that the window keeps
 * the line the user types. The fixture builds an installation, a user and a shared data folder
 * with one executable script in each, and the table test passes lines with those folders to
 * ordenPermitida, which gives either a split order or a reason for refusing. The window tests go
 * through frmEjecuta instead and look at Ejecuta.ini in the test folder, where accepting writes
 * and closing does not.
 */
#include "tests/core/datos_prueba.h"

#include "core/principal/ejecuta_inicio.h"
#include "core/principal/frmEjecuta.h"
#include "platform/files/ficheros.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/ventanas.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

using prueba::CarpetaDatos;

class EjecutaInicio : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        lugares = {prueba::ruta(QStringLiteral("inst")), prueba::ruta(QStringLiteral("usuario")),
                   prueba::ruta(QStringLiteral("servidor"))};
        programa(lugares.instalacion, QStringLiteral("vertula"));
        programa(lugares.usuario, QStringLiteral("copia.sh"));
        programa(lugares.datos, QStringLiteral("virus"));
    }
    static void programa(const QString& carpeta, const QString& nombre) {
        QDir().mkpath(carpeta);
        QFile f(QDir(carpeta).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // All three scripts get the owner's execute bit, so the refusal of virus comes from the
        // folder it is in and not from a missing permission.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ejecutaInicio::Lugares lugares;
};

TEST_F(EjecutaInicio, SoloProgramasDeLaInstalacionODelUsuario) {
    const QString inst = lugares.instalacion;
    struct Caso {
        QString linea;
        QString programa;  // "" when refused
        QStringList argumentos;
    };
    const Caso casos[] = {
        {QStringLiteral("vertula"), inst + QStringLiteral("/vertula"), {}},
        {inst + QStringLiteral("/vertula --algo \"dos palabras\""), inst + QStringLiteral("/vertula"),
         {QStringLiteral("--algo"), QStringLiteral("dos palabras")}},
        {lugares.usuario + QStringLiteral("/copia.sh"), lugares.usuario + QStringLiteral("/copia.sh"), {}},
        {lugares.datos + QStringLiteral("/virus"), QString(), {}},              // the (shared) data folder
        {QStringLiteral("/bin/sh -c \"rm -rf /\""), QString(), {}},             // anywhere else
        {inst + QStringLiteral("/../servidor/virus"), QString(), {}},           // no way out by ".."
        {QStringLiteral("noexiste"), QString(), {}},
        {QStringLiteral("vertula; rm x"), QString(), {}},                        // no shell: "vertula;" is no program
        {QString(), QString(), {}},
        {QStringLiteral("   "), QString(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        QString motivo;
        const auto orden = ejecutaInicio::ordenPermitida(c.linea, lugares, &motivo);
        // A refusal must give both no order and a non-empty reason. An accepted line is compared
        // after splitting, so the quoted "dos palabras" has to arrive as one argument without its
        // quotes.
        if (c.programa.isEmpty()) {
            EXPECT_FALSE(orden.has_value());
            EXPECT_FALSE(motivo.isEmpty());
        } else {
            ASSERT_TRUE(orden.has_value()) << motivo.toStdString();
            EXPECT_EQ(orden->programa, c.programa);
            EXPECT_EQ(orden->argumentos, c.argumentos);
        }
    }
}

TEST_F(EjecutaInicio, ConLosDatosEnLaInstalacionSusProgramasValen) {
    // With both roles on the same folder, being the installation wins over being the data folder,
    // so a bare name is still found there.
    lugares.datos = lugares.instalacion;
    EXPECT_TRUE(ejecutaInicio::ordenPermitida(QStringLiteral("vertula"), lugares).has_value());
}

TEST_F(EjecutaInicio, VentanaGuardaLaLineaYUnaLineaVaciaNoEjecutaNada) {
    // The comma is there to show that the stored line is read back whole and not split into
    // fields.
    ejecutaInicio::Graba_Orden(QStringLiteral("vertula, con coma"));
    frmEjecuta::Entrar();
    frmEjecuta& w = ui::ventana<frmEjecuta>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ejecución al inicio"));
    EXPECT_EQ(w.Text1()->text(), QStringLiteral("vertula, con coma"));
    w.Text1()->clear();
    w.teclaAceptar();
    // Accepting an empty box still writes the file, as a lone line end, and Ejecuta() must then
    // return false and start nothing.
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("Ejecuta.ini"))), QStringLiteral("\r\n"));

    shell::LanzadorGrabacion::Con grabacion;
    EXPECT_FALSE(frmEjecuta::Ejecuta());
    EXPECT_TRUE(grabacion->arrancados().empty());
}

TEST_F(EjecutaInicio, SalirNoEscribe) {
    frmEjecuta::Entrar();
    frmEjecuta& w = ui::ventana<frmEjecuta>();
    w.Text1()->setText(QStringLiteral("algo"));
    w.teclaCerrar();
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Ejecuta.ini"))));
    EXPECT_EQ(ejecutaInicio::Lee_Orden(), QString());
}

}  // namespace
