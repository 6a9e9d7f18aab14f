#pragma once
// A launcher for tests: it records what it is asked to start or open and
// answers as told, starting nothing. `Con` installs one for a scope:
//
//     shell::LanzadorGrabacion::Con grabacion;
//     Basico::Abre_Calculadora();
//     EXPECT_EQ(grabacion->arrancados().size(), 1u);

#include "platform/shell/lanzador.h"

#include <vector>

namespace shell {

class LanzadorGrabacion : public Lanzador {
public:
    bool arranca(const Orden& orden, QString* error) override;
    bool abre(const QUrl& direccion, QString* error) override;

    const std::vector<Orden>& arrancados() const { return m_arrancados; }
    const std::vector<QUrl>& abiertos() const { return m_abiertos; }
    // What the next starts and opens answer (true until told otherwise).
    void fijaRespuesta(bool arrancaBien, bool abreBien) {
        m_arrancaBien = arrancaBien;
        m_abreBien = abreBien;
    }

    // Installs a recording launcher for its lifetime, then puts back the one
    // that was in force.
    class Con {
    public:
        Con();
        ~Con();
        Con(const Con&) = delete;
        Con& operator=(const Con&) = delete;
        LanzadorGrabacion* operator->() const { return m_grabacion; }
        LanzadorGrabacion& operator*() const { return *m_grabacion; }

    private:
        LanzadorGrabacion* m_grabacion;
        std::unique_ptr<Lanzador> m_anterior;
    };

private:
    std::vector<Orden> m_arrancados;
    std::vector<QUrl> m_abiertos;
    bool m_arrancaBien = true;
    bool m_abreBien = true;
};

}  // namespace shell
