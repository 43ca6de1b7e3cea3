import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { Root } from './app/Root';
import { chooseStore } from './app/chooseStore';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <Root store={chooseStore()} />
  </StrictMode>,
);
