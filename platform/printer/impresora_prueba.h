#pragma once
// For tests: while it lives, the printer in force is a fresh one on the
// recording backend; the one before comes back when it goes.
//
//     impresion::ImpresoraDePrueba prueba;
//     Basico::Imprime_Cabecera("Título");          // draws on impresion::impresora()
//     impresion::impresora().EndDoc();
//     EXPECT_EQ(prueba.volcado(), esperado);

#include "platform/printer/dispositivo_grabacion.h"
#include "platform/printer/impresora.h"

#include <memory>

namespace impresion {

// The Qt backend (PDF files, the preview) with a fixed list of installed
// printers in place of the machine's, none a real queue: a test that prints
// through Qt never depends on, nor reaches, the machine's printers.
std::unique_ptr<Impresora> qtDePrueba(const QStringList& impresoras = {});

class ImpresoraDePrueba {
public:
    ImpresoraDePrueba();
    ~ImpresoraDePrueba();
    ImpresoraDePrueba(const ImpresoraDePrueba&) = delete;
    ImpresoraDePrueba& operator=(const ImpresoraDePrueba&) = delete;

    Impresora& impresora() { return *m_impresora; }
    DispositivoGrabacion& grabacion() { return *m_grabacion; }
    // The delivered documents, dumped.
    QStringList volcado() const { return m_grabacion->volcado(); }

private:
    Impresora* m_impresora;
    DispositivoGrabacion* m_grabacion;
    std::unique_ptr<Impresora> m_anterior;
};

}  // namespace impresion
