// The program's own files, told by name and place: what an export or any
// other write chosen by the user may not replace.

#include "core/datos/ficheros_propios.h"
#include "tests/core/datos_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

using Basico::FicheroPropio;

// The data folder a server folder apart from the program folder, and a
// folder of the user's beside both.
class FicherosPropios : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        for (const char* c : {"programa", "datos", "fuera", "datos/sub", "datos/restauracion-anterior-20260101-101010"})
            ASSERT_TRUE(QDir().mkpath(entorno::ruta(QString::fromLatin1(c))));
        confGralEstado().fijaCarpetaPrograma(entorno::ruta(QStringLiteral("programa")));
        confGralEstado().RutaDef = entorno::ruta(QStringLiteral("datos/"));
    }
};

TEST_F(FicherosPropios, PorNombreYLugarSinMirarMayusculas) {
    const QString fuera = entorno::ruta(QStringLiteral("fuera"));
    // The import menu names a field-definition file of the program folder
    // and a database and definitions elsewhere.
    entorno::escribe(QStringLiteral("programa/IMP_MENU.INI"),
                     ("Importar artículos\r\nVentas.mdb\r\nArts\r\nArts.txt\r\n"
                      "Importar precios\r\n" + fuera + "/Precios.mdb\r\nArts\r\n" + fuera + "/defs.txt\r\n")
                         .toUtf8());
    entorno::escribe(QStringLiteral("datos/1.eti"), "etiqueta");
    entorno::escribe(QStringLiteral("datos/copia"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(entorno::ruta(QStringLiteral("datos/copia")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    ASSERT_TRUE(QFile::link(entorno::ruta(QStringLiteral("datos/1.eti")), fuera + QStringLiteral("/enlace.txt")));
    const struct {
        const char* ruta;  // inside the test's folder
        FicheroPropio es;
    } casos[] = {
        // Databases, a new name too, and SQLite's files beside them.
        {"datos/Ventas.mdb", FicheroPropio::Datos},
        {"datos/VENTAS.MDB", FicheroPropio::Datos},
        {"datos/2026.mdb", FicheroPropio::Datos},
        {"datos/Blanco.mdb", FicheroPropio::Datos},
        {"datos/asientos.mdb", FicheroPropio::Datos},
        {"datos/dll.vrq", FicheroPropio::Datos},
        {"datos/DLL.Vrq", FicheroPropio::Datos},
        {"datos/Ventas.mdb-journal", FicheroPropio::Datos},
        {"datos/Ventas.mdb-JOURNAL", FicheroPropio::Datos},
        {"datos/2026.mdb-wal", FicheroPropio::Datos},
        {"datos/2026.mdb-shm", FicheroPropio::Datos},
        {"datos/Ventas.mdb-mj0A1B2C93F", FicheroPropio::Datos},
        // Set aside, checked, in a restore's safety folder, scratch.
        {"datos/2026.mdb.dañada-20260302-101500", FicheroPropio::Datos},
        {"datos/2026.MDB.DAÑADA-20260302-101500", FicheroPropio::Datos},
        {"datos/Ventas.mdb.comprobada", FicheroPropio::Datos},
        {"datos/restauracion-anterior-20260101-101010/Ventas.mdb", FicheroPropio::Datos},
        {"datos/Restauracion-Anterior-20260101-101010/notas.txt", FicheroPropio::Datos},
        {"datos/.nueva-a1b2c3.tmp", FicheroPropio::Datos},
        {"datos/Ventas.mdb.compacta-0badf00d.tmp", FicheroPropio::Datos},
        // Settings and layouts.
        {"datos/ConfConta.ini", FicheroPropio::Datos},
        {"datos/SelImpArts.Ini", FicheroPropio::Datos},
        {"datos/1.eti", FicheroPropio::Datos},
        {"datos/1t.ETI", FicheroPropio::Datos},
        {"datos/ConfImpFactA.pre", FicheroPropio::Datos},
        {"datos/lstEti.txt", FicheroPropio::Datos},
        {"datos/money.jpg", FicheroPropio::Datos},
        {"datos/confcon.txt", FicheroPropio::Datos},
        {"datos/Auto.sql", FicheroPropio::Datos},
        {"programa/Ventas.mdb", FicheroPropio::Datos},
        {"programa/arts.TXT", FicheroPropio::Datos},
        // What ships beside the program, and what runs.
        {"datos/ConfEt1.dll", FicheroPropio::Programa},
        {"programa/ostrevane", FicheroPropio::Programa},
        {"programa/Vertula", FicheroPropio::Programa},
        {"programa/imp_arts.txt", FicheroPropio::Programa},
        {"programa/ayuda.html", FicheroPropio::Programa},
        {"programa/Manual.pdf", FicheroPropio::Programa},
        {"datos/copia", FicheroPropio::Programa},
        // The user's: a diary, a sub-folder, a folder of their own.
        {"datos/diario.txt", FicheroPropio::Ninguno},
        {"datos/asientos.csv", FicheroPropio::Ninguno},
        {"datos/sub/Ventas.mdb", FicheroPropio::Ninguno},
        {"programa/clientes.txt", FicheroPropio::Ninguno},
        {"fuera/Ventas.mdb", FicheroPropio::Ninguno},
        {"fuera/1.eti", FicheroPropio::Ninguno},
        {"fuera/ConfConta.ini", FicheroPropio::Ninguno},
        {"fuera/Ventas.mdb-journal", FicheroPropio::Ninguno},
        // Named by the import menu, wherever; a link by what it leads to.
        {"fuera/precios.mdb", FicheroPropio::Datos},
        {"fuera/defs.txt", FicheroPropio::Datos},
        {"fuera/enlace.txt", FicheroPropio::Datos},
    };
    for (const auto& c : casos) {
        const QString ruta = entorno::ruta(QString::fromUtf8(c.ruta));
        EXPECT_EQ(int(Basico::ficheroPropio(ruta)), int(c.es)) << c.ruta;
    }
    EXPECT_EQ(Basico::ficheroPropio(QCoreApplication::applicationFilePath()), FicheroPropio::Programa);
}

}  // namespace
